// Scroller ticks: a label that slides off one end reappears at the other with the next line.
#include "game/InfoScroller.h"

#include <cstddef>

namespace korv {
namespace {

constexpr int kStep = 2;
constexpr int kTopRest = 30;
constexpr int kBottomRest = 120;
constexpr int kPitch = 10;

// tekst09, tekst07, ..., tekst01 end a scroll towards line 1; tekst10, tekst08, ..., tekst02 one the other
// way. With the labels' cyclic order that leaves every undisturbed scroll resting at an odd `topLine`.
bool EndsUpScroll(std::size_t label) { return label % 2 == 0; }
bool EndsDownScroll(std::size_t label) { return label % 2 == 1; }

}  // namespace

void InfoScroller::Tick() {
    if (upScroll && downScroll) {
        upScroll = false;
        downScroll = false;
    }
    if (topLine == 1)
        for (std::size_t label = 0; label < labelLine.size(); ++label) labelLine[label] = static_cast<int>(label) + 1;

    if (upScroll && topLine > 1) {
        for (int& top : labelTop) top += kStep;
        for (std::size_t label = labelTop.size(); label-- > 0;) {
            if (labelTop[label] != kBottomRest + kPitch) continue;
            labelTop[label] = kTopRest;
            --topLine;
            labelLine[label] = topLine;
            if (EndsUpScroll(label)) upScroll = false;
        }
    } else {
        upScroll = false;
    }

    if (downScroll && topLine < kLastTopLine) {
        for (int& top : labelTop) top -= kStep;
        for (std::size_t label = labelTop.size(); label-- > 0;) {
            if (labelTop[label] != kTopRest - kPitch) continue;
            labelTop[label] = kBottomRest;
            ++topLine;
            labelLine[label] = topLine + kInfoLabelCount - 1;
            if (EndsDownScroll(label)) downScroll = false;
        }
    } else {
        downScroll = false;
    }
}

bool InfoScroller::ClickUp(bool soundOn) {
    const bool cue = !upScroll && topLine == 1 && soundOn;
    upScroll = true;
    return cue;
}

bool InfoScroller::ClickDown(bool soundOn) {
    const bool cue = !downScroll && topLine == kLastTopLine && soundOn;
    downScroll = true;
    return cue;
}

InfoScroller& Scroller() {
    static InfoScroller scroller;
    return scroller;
}

}  // namespace korv

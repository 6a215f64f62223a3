// Scroller ticks and presses: a label that slides off one end reappears at the other with the next line.
#include "game/InfoScroller.h"

#include <algorithm>
#include <cstddef>

namespace korv {
namespace {

constexpr int kStep = 2;
constexpr int kTopRest = 30;
constexpr int kBottomRest = 120;
constexpr int kPitch = 10;
constexpr int kLinesAPress = 2;
constexpr int kRestPitch = kLinesAPress * kPitch;

constexpr int kUp = -1;
constexpr int kDown = 1;

enum class PressKind { Click, Repeat };

// How far the text stands from its start, in pixels. Label n always shows lines n, n + 10, n + 20, so the
// top line's label is known, whatever the labels' cyclic order.
int Position(const InfoScroller& s) {
    const auto topLabel = static_cast<std::size_t>((s.topLine - 1) % kInfoLabelCount);
    return (s.topLine - 1) * kPitch + kTopRest - s.labelTop[topLabel];
}

int PositionOf(int line) { return (line - 1) * kPitch; }

int WithinText(int line) { return std::clamp(line, 1, kLastTopLine); }

// The first resting line beyond `position` that way, or the end of the text.
int NextRestingLine(int position, int way) {
    const int rest = way == kDown ? position / kRestPitch + 1 : (position + kRestPitch - 1) / kRestPitch - 1;
    return WithinText(1 + rest * kLinesAPress);
}

// A press going the other way turns the scroll back to the nearest resting line that way, dropping the steps
// still to come: half-scrolled lines are never left standing.
bool Press(InfoScroller& s, int way, PressKind kind, bool soundOn) {
    const int position = Position(s);
    const int next = NextRestingLine(position, way);
    if (way * (PositionOf(s.targetLine) - position) <= 0)
        s.targetLine = next;
    else if (kind == PressKind::Click || s.targetLine == next)
        s.targetLine = WithinText(s.targetLine + way * kLinesAPress);
    return soundOn && PositionOf(s.targetLine) == position;
}

}  // namespace

void InfoScroller::Tick() {
    if (topLine == 1)
        for (std::size_t label = 0; label < labelLine.size(); ++label) labelLine[label] = static_cast<int>(label) + 1;

    if (ScrollsUp()) {
        for (int& top : labelTop) top += kStep;
        for (std::size_t label = 0; label < labelTop.size(); ++label) {
            if (labelTop[label] != kBottomRest + kPitch) continue;
            labelTop[label] = kTopRest;
            --topLine;
            labelLine[label] = topLine;
        }
    } else if (ScrollsDown()) {
        for (int& top : labelTop) top -= kStep;
        for (std::size_t label = 0; label < labelTop.size(); ++label) {
            if (labelTop[label] != kTopRest - kPitch) continue;
            labelTop[label] = kBottomRest;
            ++topLine;
            labelLine[label] = topLine + kInfoLabelCount - 1;
        }
    }
}

bool InfoScroller::ScrollsUp() const { return PositionOf(targetLine) < Position(*this); }

bool InfoScroller::ScrollsDown() const { return PositionOf(targetLine) > Position(*this); }

bool InfoScroller::ClickUp(bool soundOn) { return Press(*this, kUp, PressKind::Click, soundOn); }

bool InfoScroller::ClickDown(bool soundOn) { return Press(*this, kDown, PressKind::Click, soundOn); }

bool InfoScroller::RepeatUp(bool soundOn) { return Press(*this, kUp, PressKind::Repeat, soundOn); }

bool InfoScroller::RepeatDown(bool soundOn) { return Press(*this, kDown, PressKind::Repeat, soundOn); }

InfoScroller& Scroller() {
    static InfoScroller scroller;
    return scroller;
}

}  // namespace korv

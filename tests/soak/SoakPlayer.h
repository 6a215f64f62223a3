// A seeded random player: one event at a time, aimed at whichever window is on top.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <random>
#include <string>
#include <vector>

#include <QString>

#include "windows/Unit1.h"
#include "tests/soak/WindowSystemInput.h"
#include "windows/Unit3.h"
#include "windows/info.h"
#include "windows/winst.h"

namespace korv::test {

// What the player has done so far, by kind.
struct PlayTally {
    int wins = 0;
    int settingsOpened = 0;
    int infoOpened = 0;
    int quits = 0;
    int megabytePastes = 0;
    int linksOpened = 0;
    int strokes = 0;
    // Wins that came from a cell reached by a stroke's move, not by its press.
    int winsMidStroke = 0;
};

class SoakPlayer {
public:
    SoakPlayer(std::uint64_t seed, Tpuzzlemain& main, Tsettings& settings, Tinfo2& info, Twinst2& win);

    // Milliseconds the event loop runs before the next event: mostly none, sometimes enough for
    // the window timers to tick between two events.
    int NextPause();
    // Sends one event and says what it was. A click that opens a modal window returns only when
    // that window has closed, as for the player.
    std::string Play();

    // The next event in the settings window pastes a megabyte title.
    void PasteMegabyteSoon() { megabyteDue_ = true; }
    // A stand-in desktop receives the links' addresses.
    void LinkOpened() { ++tally_.linksOpened; }
    const PlayTally& tally() const { return tally_; }

private:
    int pick(std::initializer_list<int> weights);
    int below(int n);
    bool chance(int percent) { return below(100) < percent; }
    QPoint inside(QRect box);
    Qt::MouseButton anyButton();
    QString anyTitle();

    std::string playMain();
    std::string playSettings();
    std::string playPopup();
    std::string playInfo();
    std::string playWin();

    std::string pressBoard(Qt::MouseButton button, QPoint at, bool pointerThere);
    // Only on cells marked wrong, if asked: a fill where the picture is blank, a dot where it is not.
    std::string solvingPress(bool marksOnly = false);
    std::string drag();
    std::string stroke();
    std::string solvingStroke();
    std::string holdAlong(Qt::MouseButton button, QPoint pressAt, QPoint pointer, const std::vector<QPoint>& moves);
    std::string typeText(const QString& text);
    std::string pasteText(const QString& text);
    bool replacesChooserText();
    std::string editKey();
    std::string clickBlockedMain();
    std::string tickAnimation();
    std::string clickIn(QWidget& window, QRect box, const char* what);

    std::mt19937_64 random_;
    WindowSystemInput input_;
    Tpuzzlemain& main_;
    Tsettings& settings_;
    Tinfo2& info_;
    Twinst2& win_;
    QWidget* lastModal_ = nullptr;
    bool megabyteDue_ = false;
    int solvingStreak_ = 0;
    PlayTally tally_;
};

}  // namespace korv::test

// Each showing of the info window: its place by the main window, its version text, and OK closing it.
#include <gtest/gtest.h>

#include "tests/windows/info/InfoWindowFixture.h"

namespace korv::test {
namespace {

using InfoShowing = InfoWindowTest;

TEST_F(InfoShowing, PlacesItselfByTheMainWindowAndSetsTheVersionAtEveryShow) {
    // Expected place of the info window's frame on each show: 20 left of and 70 below the main
    // window's frame corner.
    const QPoint offset(-20, 70);
    QPoint placedAt;
    QString versionShown;
    auto look = [&] {
        placedAt = info->frameGeometry().topLeft();
        versionShown = Find<ui::Label>("version")->text();
    };

    WhileShown([&] {
        look();
        // The player drags it away.
        info->windowHandle()->setFramePosition(QPoint(40, 30));
        // The move may land only after events run, so this polls for up to 2000 ms; the second
        // show then proves the window is placed anew, not left where it was dragged.
        EXPECT_TRUE(QTest::qWaitFor([&] { return info->frameGeometry().topLeft() == QPoint(40, 30); }, 2000));
    });
    EXPECT_EQ(placedAt, mainWindow.frameGeometry().topLeft() + offset);
    EXPECT_EQ(versionShown, Decoded(kStoredVersion));

    // Stale text and a moved main window make the second show rewrite the version and follow the
    // new position.
    Find<ui::Label>("version")->setText(QStringLiteral("stale"));
    mainWindow.move(420, 260);
    WhileShown(look);
    EXPECT_EQ(placedAt, mainWindow.frameGeometry().topLeft() + offset);
    EXPECT_EQ(versionShown, Decoded(kStoredVersion));
}

TEST_F(InfoShowing, OkClosesTheWindowWithItsCueOnlyWhenSoundIsOn) {
    for (const bool soundOn : {true, false}) {
        Ui().settings.soundOn = soundOn;
        // Cleared each round so the sound-on cue cannot spoil the sound-off round's empty
        // expectation.
        cues.asked.clear();
        bool closed = false;
        WhileShown([&] {
            Click("knopok");
            closed = !info->isVisible();
        });
        EXPECT_TRUE(closed) << "sound " << soundOn;
        EXPECT_EQ(cues.asked, soundOn ? std::vector<std::string>{"snd01"} : std::vector<std::string>{})
            << "sound " << soundOn;
    }
}

}  // namespace
}  // namespace korv::test

// The windows with the kept files: settings, zoom and the game in play read at the start, Cancel against a kept
// setting, the command line's zoom for its run alone, start afresh and its undo.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <QDate>
#include <QFile>
#include <QTest>

#include "game/GameUi.h"
#include "tests/ScratchFolder.h"
#include "tests/windows/GameWindows.h"
#include "ui/KeptPlaces.h"
#include "ui/KeptSettings.h"
#include "ui/Zoom.h"
#include "windows/Keeper.h"
#include "windows/Unit3.h"
#include "windows/winst.h"

namespace korv::test {
namespace {

// Each test keeps its files in folders of its own.
class KeptWindows : public GameWindows {
protected:
    void SetUp() override {
        // The counter is static, so it keeps rising across the tests of one run: the first test
        // gets the root "kept-1", the next "kept-2", and no test reads files that another left
        // behind.
        static int made = 0;
        const std::string root = ScratchPath("kept-" + std::to_string(++made));
        // The XDG folders are pointed at this test's root before the base SetUp and before the
        // Keeper is made, so any path that either reads from them during setup already sees this
        // test's folders.
        for (const char* name : {"XDG_CONFIG_HOME", "XDG_STATE_HOME", "XDG_DATA_HOME"})
            setenv(name, (root + "/" + name).c_str(), 1);
        // The base SetUp comes first because the Keeper is built from *puzzlemain, which exists
        // only once the base has set the windows up.
        GameWindows::SetUp();
        keeper = std::make_unique<Keeper>(*puzzlemain);
    }
    void TearDown() override {
        // The Keeper goes before the base TearDown, the reverse of SetUp's order, since it was
        // made from puzzlemain.
        keeper.reset();
        GameWindows::TearDown();
    }

    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        // Sent to the main window's handle, so the key goes through the window system as a typed
        // key would, with its modifiers.
        QTest::keyClick(puzzlemain->windowHandle(), key, modifiers);
    }

    // The settings window opened by its button, `act` done in it.
    void InSettings(std::function<void()> act) {
        // The hook is registered before the click, because the click is what opens the settings
        // window, and `act` must run once that window is shown; the click point is the one that
        // opens the settings.
        WhenShown(settings, std::move(act));
        ClickMain({96 + 34, 320 + 9});
    }

    std::unique_ptr<Keeper> keeper;
};

// With no kept files and no command-line zoom, Restore gives the defaults (sound on, clue help
// off, zoom 1, "Harrow field"); SaveNow then writes the game file but no settings file.
TEST_F(KeptWindows, AStartWithoutFilesIsTodaysAndWritesNoSettings) {
    keeper->Restore(std::nullopt);
    ShowMain();
    EXPECT_TRUE(Ui().settings.soundOn);
    EXPECT_FALSE(Ui().settings.clueHelpOn);
    EXPECT_EQ(ui::Zoom(), 1);
    EXPECT_EQ(Game().currentPuzzle, "Harrow field");
    keeper->SaveNow();
    EXPECT_FALSE(QFile::exists(ui::KeptSettingsFile())) << "nothing the player changed";
    EXPECT_TRUE(QFile::exists(Keeper::GameFile()));
}

// The kept sound is off while the default is on. Cancel after ticking the box must leave it off,
// and the next opening must show it off again.
TEST_F(KeptWindows, CancelGoesBackToTheKeptSettingNotTheDefault) {
    ui::WriteKeptSettings({.sound = false, .clueHelp = true, .zoom = 1});
    keeper->Restore(std::nullopt);
    ShowMain();
    // Starting at true means the later expectation of false also proves that the lambda ran and
    // read the box.
    bool soundShown = true;
    InSettings([&] {
        soundShown = settings->CheckBoxsnd()->isChecked();
        settings->CheckBoxsnd()->click();
        settings->knop_cancelClick();
    });
    EXPECT_FALSE(soundShown);
    EXPECT_FALSE(Ui().settings.soundOn);
    EXPECT_TRUE(Ui().settings.clueHelpOn);
    InSettings([&] {
        soundShown = settings->CheckBoxsnd()->isChecked();
        settings->knop_okClick();
    });
    EXPECT_FALSE(soundShown) << "the box shows the kept setting again";
    keeper->SaveNow();
    EXPECT_EQ(ui::ReadKeptSettings(), (ui::KeptSettings{.sound = false, .clueHelp = true, .zoom = 1}));
}

TEST_F(KeptWindows, TheCommandLinesZoomIsForItsRunAndAChosenZoomIsKept) {
    ui::WriteKeptSettings({.sound = true, .clueHelp = false, .zoom = 2});
    // Restore(3) stands for a zoom given on the command line: it is used for this run, while the
    // kept zoom of 2 stays in the file.
    keeper->Restore(3);
    ShowMain();
    EXPECT_EQ(ui::Zoom(), 3);
    // C switches the clue help on, and that change is kept even though the zoom in use is not.
    Key(Qt::Key_C);
    keeper->SaveNow();
    EXPECT_EQ(ui::ReadKeptSettings(), (ui::KeptSettings{.sound = true, .clueHelp = true, .zoom = 2}))
        << "the kept zoom stays; the clue help the key switched on is kept";
    // Ctrl+Minus is a zoom the player chose, so the next save writes the zoom in use rather than
    // leaving the kept one in place.
    Key(Qt::Key_Minus, Qt::ControlModifier);
    keeper->SaveNow();
    EXPECT_EQ(ui::ReadKeptSettings().zoom, 2) << "the zoom the player chose";
}

TEST_F(KeptWindows, TheGameInPlayComesBackAsItWasLeftWithItsUndo) {
    keeper->Restore(std::nullopt);
    ShowMain();
    // Two marks and a cursor move are made before the save, so the restore has a board, counters,
    // a cursor and two undo steps to bring back.
    Press(Qt::LeftButton, CellCentre(2, 0));
    Press(Qt::RightButton, CellCentre(5, 7));
    Key(Qt::Key_Right);
    keeper->SaveNow();
    const GameState played = Game();
    const Cell cursor = puzzlemain->cursor();

    // Another run: a new game of another picture in the windows, then the kept one read.
    Ui().settings.title = "Random 17";
    // FormPaint takes up the changed title as a new game; the ASSERT makes sure the game really
    // changed, so the equalities after Restore are not met by default.
    puzzlemain->FormPaint();
    ASSERT_NE(Game().currentPuzzle, played.currentPuzzle);
    keeper->Restore(std::nullopt);
    // The repaint after Restore shows the kept game. The two Ctrl+Z below then take the marks back
    // newest first: the right-click at (5, 7), then the left-click at (2, 0).
    puzzlemain->FormPaint();
    EXPECT_EQ(Game().currentPuzzle, "Harrow field");
    EXPECT_EQ(Ui().settings.title, "Harrow field") << "the chooser's title";
    EXPECT_EQ(Game().board, played.board);
    EXPECT_EQ(Game().correctMarks, played.correctMarks);
    EXPECT_EQ(puzzlemain->cursor(), cursor);
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(MarkAt(Game(), {5, 7}), Empty);
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(MarkAt(Game(), {2, 0}), Empty);
}

TEST_F(KeptWindows, ABadGameFileIsSetAsideAndTheGameStartsWithoutIt) {
    // create_directories returns true only when it made the folder, so this also checks that the
    // test's folder started out fresh; the game file is written into it by hand.
    ASSERT_TRUE(std::filesystem::create_directories(ui::PlayFolder().toStdString()));
    QFile file(Keeper::GameFile());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Content that Restore does not accept: the game must start on the default picture with an
    // empty board, and the file must be renamed with ".bad" added.
    file.write("korvanite-game 99\n");
    file.close();
    keeper->Restore(std::nullopt);
    ShowMain();
    EXPECT_EQ(Game().currentPuzzle, "Harrow field");
    EXPECT_EQ(Game().board, GameState{}.board);
    EXPECT_TRUE(QFile::exists(Keeper::GameFile() + ".bad"));
}

TEST_F(KeptWindows, StartAfreshEmptiesThePictureAsOneMoveThatUndoTakesBack) {
    keeper->Restore(std::nullopt);
    ShowMain();
    Press(Qt::LeftButton, CellCentre(2, 0));
    Press(Qt::RightButton, CellCentre(5, 7));
    Press(Qt::LeftButton, CellCentre(9, 9));
    const GameState marked = Game();
    // Ctrl+R empties all three marks as a single step: one Ctrl+Z brings all of them back with
    // their counters, and one Ctrl+Y empties them again.
    Key(Qt::Key_R, Qt::ControlModifier);
    EXPECT_EQ(Game().board, GameState{}.board);
    EXPECT_EQ(Game().correctMarks + Game().wrongMarks, 0);
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Game().board, marked.board);
    EXPECT_EQ(Game().correctMarks, marked.correctMarks);
    Key(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(Game().board, GameState{}.board);
}

TEST_F(KeptWindows, TheWinSaysThisSolvesTimeAndTheBestAndKeepsTheRecord) {
    keeper->Restore(std::nullopt);
    ShowMain();
    QString shown;
    // A new game of "Quill parade" is started, and every picture cell but the last is filled. The
    // win window's hook is set before the last press, because that press completes the picture and
    // opens the window; its words are read and the window is closed.
    const auto solve = [&] {
        StartFirstGameAs("Quill parade");
        std::vector<Cell> picture;
        // Cells are gathered column by column, with solution values above zero taken as the
        // picture, so the cell left for last is the final one in that order.
        for (int column = 0; column < kBoardSide; ++column)
            for (int row = 0; row < kBoardSide; ++row)
                if (Game().solution[static_cast<std::size_t>(CellIndex(column, row))] > 0) picture.push_back({column, row});
        const Cell last = picture.back();
        picture.pop_back();
        for (const Cell cell : picture) Press(Qt::LeftButton, CellCentre(cell.column, cell.row));
        WhenShown(winst2, [&] {
            shown = winst2->solveTimesWords();
            winst2->close();
        });
        Press(Qt::LeftButton, CellCentre(last.column, last.row));
    };
    solve();
    EXPECT_TRUE(shown.startsWith("Solved in ")) << shown.toStdString();
    EXPECT_TRUE(shown.endsWith(QString::fromUtf8(" — a new best"))) << shown.toStdString();
    const SolvedRecord* record = Ui().solved.Find("Quill parade");
    ASSERT_NE(record, nullptr);
    // The first solve of a picture records today's date in ISO form as firstSolved.
    EXPECT_EQ(record->firstSolved, QDate::currentDate().toString(Qt::ISODate).toStdString());
    keeper->SaveNow();
    EXPECT_TRUE(QFile::exists(Keeper::SolvedFile()));

    // Solved again, no faster than a best of no time at all: that best beside this time.
    Ui().solved = SolvedPictures{};
    ASSERT_TRUE(Ui().solved.RecordSolve("Quill parade", "2026-01-01", 0, 0));
    solve();
    EXPECT_TRUE(shown.contains(QString::fromUtf8(" — best "))) << shown.toStdString();
}

}  // namespace
}  // namespace korv::test

// Settings window: layout, what OK, Cancel, the sound box and the title bar do, and where it opens.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include "game/BuiltInPictures.h"
#include "game/Catalogue.h"
#include "game/GameUi.h"
#include "game/PictureGenerator.h"
#include "tests/windows/GameWindows.h"
#include "windows/Unit3.h"

namespace korv::test {
namespace {

using Cues = std::vector<std::string>;

// The player's moves that the tests replay. Untick and Tick are the same click on the sound box,
// so which one a step means depends on whether the box was ticked when the window opened.
enum class Act { PickQuill, PickRandom, TypeLowerCase, TypeRandom4711, Untick, Tick, Ok, Cancel, TitleBarClose };

class SettingsWindow : public GameWindows {
protected:
    QWindow* Native() { return settings->windowHandle(); }

    // Each act is a real gesture at a fixed point of the window. The buttons are clicked at their
    // middles, half of 68 wide and 18 high from each button's corner: OK at (322, 222) and Cancel
    // at (242, 222). The sound box is clicked at (215, 84), inside its 15 by 17 box at (208, 76).
    void Do(Act act) {
        switch (act) {
            case Act::PickQuill: settings->ComboBox1()->setCurrentIndex(1); break;
            // Item 2 is "Random picture". It is reached with the arrow keys so the choice arrives
            // the way a player would make it.
            case Act::PickRandom: ChooseWithKeys(2); break;
            // The first title in lower case, which the cases below treat as text that names no
            // picture.
            case Act::TypeLowerCase: Type("harrow field"); break;
            case Act::TypeRandom4711: Type("Random 4711"); break;
            case Act::Untick:
            case Act::Tick: QTest::mouseClick(Native(), Qt::LeftButton, {}, {215, 84}); break;
            case Act::Ok: QTest::mouseClick(Native(), Qt::LeftButton, {}, {288 + 34, 213 + 9}); break;
            case Act::Cancel: QTest::mouseClick(Native(), Qt::LeftButton, {}, {208 + 34, 213 + 9}); break;
            // Closes the native window directly, as the title bar's close button does, without
            // going through Cancel.
            case Act::TitleBarClose: Native()->close(); break;
        }
    }

    // Selecting everything first makes the keys replace the chooser's text instead of adding to
    // it. keyClicks sends one key per character, so the chooser sees each partial text on the way.
    void Type(const char* text) {
        settings->ComboBox1()->setFocus();
        settings->ComboBox1()->lineEdit()->selectAll();
        QTest::keyClicks(settings->ComboBox1()->lineEdit(), text);
    }

    // As the player steps through the list with the arrow keys: each step is a choice of its own.
    void ChooseWithKeys(int index) {
        // The loop below only ever steps downward.
        QComboBox* chooser = settings->ComboBox1();
        chooser->setFocus();
        // If the index is already chosen, one Up moves off it so that the Down after it makes a
        // fresh choice. For example, at 2 the keys go Up to 1 and Down to 2 again.
        if (chooser->currentIndex() == index) QTest::keyClick(chooser, Qt::Key_Up);
        while (chooser->currentIndex() < index) QTest::keyClick(chooser, Qt::Key_Down);
    }

    // The chooser's text, and the number it names when it names a generated picture.
    std::optional<int> ChosenNumber() { return GeneratedPictureNumber(settings->ComboBox1()->currentText().toStdString()); }

    // The chooser's text and the sound box at the next opening; closed again, untouched.
    std::pair<QString, bool> AtNextOpening() {
        // This is filled in by the callback. It is read only after the click below, which opens
        // the window and gets it closed again.
        std::pair<QString, bool> shown;
        WhenShown(settings, [&] {
            shown = {settings->ComboBox1()->currentText(), settings->CheckBoxsnd()->isChecked()};
            settings->close();
        });
        // The main window's settings button, clicked at its middle; OpenAndDo clicks the same
        // point.
        ClickMain({96 + 34, 320 + 9});
        return shown;
    }

    // Opens the window the way the player does, through the main window's button.
    void OpenAndDo(std::vector<Act> acts) {
        // The acts are copied into the callback and replayed in order once the window shows.
        WhenShown(settings, [this, acts] {
            for (Act act : acts) Do(act);
        });
        QTest::mouseClick(puzzlemain->windowHandle(), Qt::LeftButton, {}, {96 + 34, 320 + 9});
    }
};

// The texts are checked while the window is still hidden; the layout and focus are checked once it
// is shown.
TEST_F(SettingsWindow, StartsHiddenWithItsDefaultsAtTheirPlaces) {
    EXPECT_FALSE(settings->isVisible());
    EXPECT_EQ(settings->windowTitle(), QStringLiteral("Settings"));
    EXPECT_EQ(settings->ComboBox1()->currentText(), QStringLiteral("Harrow field"));
    const std::vector<QString> items = {QStringLiteral("Harrow field"),   QStringLiteral("Quill parade"),
                                        QStringLiteral("Random picture"), QStringLiteral("Easy picture"),
                                        QStringLiteral("Medium picture"), QStringLiteral("Hard picture"),
                                        QStringLiteral("Expert picture")};
    // An ASSERT here keeps the itemText indices of the loop below within the list.
    ASSERT_EQ(settings->ComboBox1()->count(), static_cast<int>(items.size()));
    for (std::size_t i = 0; i < items.size(); ++i)
        EXPECT_EQ(settings->ComboBox1()->itemText(static_cast<int>(i)), items[i]);
    EXPECT_TRUE(settings->CheckBoxsnd()->isChecked());
    // The box has no caption of its own; Label2, to its right at x 226, carries it.
    EXPECT_TRUE(settings->CheckBoxsnd()->text().isEmpty());
    EXPECT_EQ(settings->Label1->text(), QStringLiteral("Puzzle:"));
    EXPECT_EQ(settings->Label2->text(), QStringLiteral("Sound ON"));

    ShowMain();
    WhenShown(settings, [this] {
        EXPECT_EQ(settings->size(), QSize(392, 241));
        EXPECT_EQ(settings->bg->geometry(), QRect(0, 0, 392, 241));
        EXPECT_TRUE(settings->ComboBox1()->isEditable());
        EXPECT_EQ(settings->ComboBox1()->geometry(), QRect(208, 40, 145, 21));
        EXPECT_EQ(settings->CheckBoxsnd()->geometry(), QRect(208, 76, 15, 17));
        // The captions stand whole in their boxes.
        const std::pair<QWidget*, QPoint> captions[] = {{settings->Label1, {208, 24}}, {settings->Label2, {226, 79}}};
        // The pairs hold plain QWidget pointers, so each label's text is read back from the named
        // label it matches.
        for (const auto& [label, place] : captions) {
            EXPECT_EQ(label->pos(), place);
            EXPECT_EQ(label->height(), 13);
            const QString text = label == settings->Label1 ? settings->Label1->text() : settings->Label2->text();
            // The box must be at least as wide as its text's advance, so no letter is cut off.
            EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance(text));
        }
        EXPECT_EQ(settings->knop_cancel->geometry(), QRect(208, 213, 68, 18));
        EXPECT_EQ(settings->knop_ok->geometry(), QRect(288, 213, 68, 18));
        // Focus starts in the chooser, and Tab moves it to the sound box next.
        EXPECT_EQ(QApplication::focusWidget(), settings->ComboBox1());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), settings->CheckBoxsnd());
        settings->close();
    });
    // Opened directly rather than through the main window's button; the callback closes it.
    settings->ShowModal();
}

// The line under the chooser follows its text, whichever way it changes; a win between openings shows at the
// next. The chooser's description, which tells it to a listening reader, is left alone while none listens.
TEST_F(SettingsWindow, SaysWhetherTheChosenTitleWasSolvedAndItsBest) {
    // The times are in milliseconds: 631'000 is 631 s, shown as 10:31, and 3'723'000 is 3723 s,
    // shown as 1:02:03.
    Ui().solved.RecordSolve("Harrow field", "2026-12-01", 631'000, 2);
    Ui().solved.RecordSolve("Random 4711", "2026-12-02", 3'723'000, 0);
    // With no accessibility client active, told() can check that the chooser's description stays
    // empty.
    ASSERT_FALSE(QAccessible::isActive());
    ShowMain();
    // Joins the two lines with " | " so that each step compares one string. It also checks that
    // both lines stay visible.
    const auto told = [] {
        EXPECT_TRUE(settings->LabelSolved->isVisible());
        EXPECT_TRUE(settings->LabelGrade->isVisible());
        EXPECT_TRUE(settings->ComboBox1()->accessibleDescription().isEmpty());
        return settings->LabelSolved->text().toStdString() + " | " + settings->LabelGrade->text().toStdString();
    };
    struct Step {
        std::optional<Act> act;
        const char* typed;
        const char* lines;
    };
    // Each step either acts or types. The first step shows the opening state, and typed text that
    // names no picture ("harrow field", "Hard 0") leaves the grade line empty.
    const Step steps[] = {
        {std::nullopt, nullptr, "Solved, best 10:31 | Grade: hard"},
        {Act::PickQuill, nullptr, "Not solved yet | Grade: medium"},
        {Act::TypeRandom4711, nullptr, "Solved, best 1:02:03 | Grade: hard"},
        {Act::TypeLowerCase, nullptr, "Not solved yet | "},
        {std::nullopt, "Easy 12", "Not solved yet | Grade: easy"},
        {std::nullopt, "Expert 777", "Not solved yet | Grade: expert"},
        {std::nullopt, "Hard 0", "Not solved yet | "},
        {Act::PickQuill, nullptr, "Not solved yet | Grade: medium"},
        {Act::TypeRandom4711, nullptr, "Solved, best 1:02:03 | Grade: hard"},
    };
    WhenShown(settings, [&] {
        for (const Step& step : steps) {
            if (step.act) Do(*step.act);
            if (step.typed) Type(step.typed);
            // The chooser's text is streamed into the message so that a failure names the title it
            // happened on.
            EXPECT_EQ(told(), step.lines) << settings->ComboBox1()->currentText().toStdString();
        }
        EXPECT_EQ(settings->LabelSolved->geometry().topLeft(), QPoint(208, 62));
        EXPECT_EQ(settings->LabelGrade->geometry().topLeft(), QPoint(208, 124));
        Do(Act::Cancel);
    });
    ClickMain({96 + 34, 320 + 9});

    // 500'000 ms is 8:20, which beats the 10:31 recorded before. The next opening must show the
    // new best.
    Ui().solved.RecordSolve("Harrow field", "2026-12-03", 500'000, 0);
    WhenShown(settings, [&] {
        EXPECT_EQ(told(), "Solved, best 8:20 | Grade: hard");
        settings->close();
    });
    ClickMain({96 + 34, 320 + 9});
}

// A window that may never open makes its chooser and switches at its first show; what the keys set meanwhile
// is what they show when they are made.
TEST_F(SettingsWindow, MakesItsChooserAndSwitchesAtTheFirstShowShowingWhatWasSetMeanwhile) {
    ShowMain();
    const auto made = [] {
        return settings->findChildren<QComboBox*>().size() + settings->findChildren<QCheckBox*>().size();
    };
    // Ctrl+N starts a generated picture, whose title Label15 shows; C turns clue help on.
    QTest::keyClick(puzzlemain->windowHandle(), Qt::Key_N, Qt::ControlModifier);
    QTest::keyClick(puzzlemain->windowHandle(), Qt::Key_C);
    const QString generated = puzzlemain->Label15->text();
    EXPECT_TRUE(GeneratedPictureNumber(generated.toStdString()).has_value()) << generated.toStdString();
    EXPECT_EQ(Game().currentPuzzle, generated.toStdString());
    EXPECT_TRUE(Ui().settings.clueHelpOn);
    // Nothing has shown the window yet, so it has no combo box and no check box.
    EXPECT_EQ(made(), 0);

    WhenShown(settings, [&] {
        // One chooser and two check boxes, for sound and clue help. They show the title and clue
        // setting chosen with the keys while the window was closed.
        EXPECT_EQ(made(), 3);
        EXPECT_EQ(settings->ComboBox1()->currentText(), generated);
        EXPECT_EQ(settings->ComboBox1()->lineEdit()->text(), generated);
        EXPECT_TRUE(settings->CheckBoxsnd()->isChecked());
        EXPECT_TRUE(settings->CheckBoxclues()->isChecked());
        EXPECT_EQ(QApplication::focusWidget(), settings->ComboBox1());
        // Unticking and then cancelling must leave every setting as it was, as the checks after
        // the click confirm.
        Do(Act::Untick);
        Do(Act::Cancel);
    });
    ClickMain({96 + 34, 320 + 9});
    EXPECT_EQ(Ui().settings.title, generated.toStdString());
    EXPECT_TRUE(Ui().settings.soundOn);
    EXPECT_TRUE(Ui().settings.clueHelpOn);
    EXPECT_EQ(Game().currentPuzzle, generated.toStdString());
}

// One scenario: the sound setting at opening, the acts to replay, the cues expected, and the
// title, sound setting and picture expected afterwards.
struct SettingsCase {
    const char* name;
    bool tickedAtOpening;
    std::vector<Act> acts;
    Cues cues;  // from the click on the main window's settings button through the next paint
    const char* chooserAfter;
    bool tickedAfter;
    // The built-in picture expected in play once the main window has taken up the choice.
    const BuiltInPicture* solutionAfter;
};

// The cues list exactly what is asked, in order. Opening and OK with sound on give "snd01" twice.
// A changed or re-entered picture adds "snd05" after them. Unticking and then OK leaves only the
// opening's cue.
const SettingsCase kSettingsCases[] = {
    {"open and OK", true, {Act::Ok}, {"snd01", "snd01"}, "Harrow field", true, &kHarrowFieldPicture},
    {"pick and OK", true, {Act::PickQuill, Act::Ok}, {"snd01", "snd01", "snd05"}, "Quill parade", true,
     &kQuillParadePicture},
    {"untick and OK", true, {Act::Untick, Act::Ok}, {"snd01"}, "Harrow field", false, &kHarrowFieldPicture},
    {"untick and Cancel", true, {Act::Untick, Act::Cancel}, {"snd01", "snd06"}, "Harrow field", true,
     &kHarrowFieldPicture},
    {"pick, untick and Cancel", true, {Act::PickQuill, Act::Untick, Act::Cancel}, {"snd01", "snd06"},
     "Harrow field", true, &kHarrowFieldPicture},
    {"opened unticked, tick and Cancel", false, {Act::Tick, Act::Cancel}, {"snd06", "snd01"}, "Harrow field",
     false, &kHarrowFieldPicture},
    {"opened unticked, tick and OK", false, {Act::Tick, Act::Ok}, {"snd06", "snd01"}, "Harrow field", true,
     &kHarrowFieldPicture},
    {"open and Cancel", true, {Act::Cancel}, {"snd01", "snd01"}, "Harrow field", true, &kHarrowFieldPicture},
    {"typed text that names no picture and OK: the picture in play again, under its title", true,
     {Act::TypeLowerCase, Act::Ok}, {"snd01", "snd01", "snd05"}, "Harrow field", true, &kHarrowFieldPicture},
    {"pick, untick and title-bar close: as Cancel", true, {Act::PickQuill, Act::Untick, Act::TitleBarClose},
     {"snd01", "snd06"}, "Harrow field", true, &kHarrowFieldPicture},
};

TEST_F(SettingsWindow, OkCancelAndTheSoundBoxAskForTheirCuesAndTheNextPaintTakesUpTheChoice) {
    for (const SettingsCase& c : kSettingsCases) {
        SCOPED_TRACE(c.name);
        // Each case starts from newly made windows and game state.
        TearDown();
        SetUp();
        // Set before ShowMain so that the window opens with this sound setting.
        Ui().settings.soundOn = c.tickedAtOpening;
        ShowMain();
        // Cleared after ShowMain so that only the cues from the settings click onward are
        // compared.
        cues.asked.clear();

        OpenAndDo(c.acts);

        EXPECT_FALSE(settings->isVisible());
        EXPECT_EQ(cues.asked, c.cues);
        EXPECT_EQ(Ui().settings.title, c.chooserAfter);
        EXPECT_EQ(Game().currentPuzzle, c.chooserAfter);
        EXPECT_EQ(puzzlemain->Label15->text(), QString::fromUtf8(c.chooserAfter));
        EXPECT_EQ(Ui().settings.soundOn, c.tickedAfter);
        EXPECT_EQ(Game().solution, *c.solutionAfter);
        // The sound box at the next opening shows the setting that was saved.
        EXPECT_EQ(AtNextOpening().second, c.tickedAfter);
    }
}

TEST_F(SettingsWindow, CancelGoesBackToTheLatestOpeningNotToTheDefaults) {
    ShowMain();
    // This opening ends in OK, so the next Cancel goes back to Quill parade with sound off, not to
    // the defaults.
    OpenAndDo({Act::PickQuill, Act::Untick, Act::Ok});
    OpenAndDo({Act::Tick, Act::TypeLowerCase, Act::Cancel});
    EXPECT_EQ(AtNextOpening(), std::make_pair(QStringLiteral("Quill parade"), false));
}

TEST_F(SettingsWindow, TheRandomItemChoosesANewGeneratedTitleThatOkStartsAndCancelComesBackTo) {
    ShowMain();
    cues.asked.clear();
    OpenAndDo({Act::PickRandom, Act::Ok});
    // The chooser still holds the generated title after the window has closed.
    const QString chosen = settings->ComboBox1()->currentText();
    const std::optional<int> number = ChosenNumber();
    ASSERT_TRUE(number.has_value()) << chosen.toStdString();
    EXPECT_EQ(cues.asked, (Cues{"snd01", "snd01", "snd05"}));
    EXPECT_EQ(puzzlemain->Label15->text(), chosen);
    EXPECT_EQ(Game().currentPuzzle, chosen.toStdString());
    // The game is the picture generated from the number that the title names.
    EXPECT_EQ(Game().solution, GeneratePicture(*number));

    // Shown again at the next opening, and what Cancel goes back to after another choice.
    WhenShown(settings, [&] {
        EXPECT_EQ(settings->ComboBox1()->currentText(), chosen);
        Do(Act::PickRandom);
        // Choosing the item again draws another number.
        EXPECT_NE(settings->ComboBox1()->currentText(), chosen);
        EXPECT_TRUE(ChosenNumber().has_value()) << settings->ComboBox1()->currentText().toStdString();
        Do(Act::Cancel);
    });
    ClickMain({96 + 34, 320 + 9});
    // Cancel kept the game that the first OK started.
    EXPECT_EQ(Game().solution, GeneratePicture(*number));
    EXPECT_EQ(AtNextOpening().first, chosen);

    // Another choice of the item is another number, with a new game of its own.
    cues.asked.clear();
    // Stepping to Quill parade first moves the chooser off its current item, so the keys then
    // reach the random item as a fresh choice.
    OpenAndDo({Act::PickQuill, Act::PickRandom, Act::Ok});
    EXPECT_NE(settings->ComboBox1()->currentText(), chosen);
    ASSERT_TRUE(ChosenNumber().has_value());
    EXPECT_EQ(Game().solution, GeneratePicture(*ChosenNumber()));
    EXPECT_EQ(cues.asked, (Cues{"snd01", "snd01", "snd05"}));
}

TEST_F(SettingsWindow, EachNewPictureItemChoosesATitleOfItsFamilyThatOkStarts) {
    ShowMain();
    for (std::size_t family = 0; family < kNewPictureItems.size(); ++family) {
        // The new-picture items follow the titles. With the seven items checked in the first test,
        // family 0 is item 3 ("Easy picture") and the last family is item 6.
        const int item = static_cast<int>(kPuzzleTitles.size() + family);
        std::string chosen;
        WhenShown(settings, [&] {
            EXPECT_EQ(settings->ComboBox1()->itemText(item).toStdString(), kNewPictureItems[family]);
            ChooseWithKeys(item);
            chosen = settings->ComboBox1()->currentText().toStdString();
            Do(Act::Ok);
        });
        ClickMain({96 + 34, 320 + 9});
        const std::optional<NumberedTitle> numbered = ReadNumberedTitle(chosen);
        ASSERT_TRUE(numbered.has_value()) << chosen;
        // The item's place among the new-picture items matches the order of PictureFamily.
        EXPECT_EQ(numbered->family, static_cast<PictureFamily>(family)) << chosen;
        // The number drawn never goes past the family's last ready number.
        EXPECT_LE(numbered->number, LastReadyNumber(numbered->family)) << chosen;
        EXPECT_EQ(Game().currentPuzzle, chosen);
        EXPECT_EQ(Game().solution, *PictureOfTitle(chosen)) << chosen;
    }
    // Choosing titles adds no items to the chooser.
    EXPECT_EQ(settings->ComboBox1()->count(), static_cast<int>(kPuzzleTitles.size() + kNewPictureItems.size()));
}

TEST_F(SettingsWindow, ATypedGeneratedTitleIsAPuzzleOfTheCatalogue) {
    ShowMain();
    OpenAndDo({Act::TypeRandom4711, Act::Ok});
    EXPECT_EQ(puzzlemain->Label15->text(), QStringLiteral("Random 4711"));
    EXPECT_EQ(Game().solution, GeneratePicture(4711));
    // The marks needed are the count of 1 cells in the generated solution.
    EXPECT_EQ(Game().targetMarks, std::count(Game().solution.begin(), Game().solution.end(), 1));
}

TEST_F(SettingsWindow, AMainPaintWhileOpenKeepsTheGameInPlayUntilOk) {
    ShowMain();
    cues.asked.clear();
    WhenShown(settings, [this] {
        Do(Act::PickQuill);
        Do(Act::Untick);
        // A repaint of the main window while the settings are open must not take up the pick or
        // the untick.
        puzzlemain->FormPaint();
        EXPECT_EQ(Game().solution, kHarrowFieldPicture);
        EXPECT_TRUE(Ui().settings.soundOn);
        Do(Act::Cancel);
    });
    QTest::mouseClick(puzzlemain->windowHandle(), Qt::LeftButton, {}, {96 + 34, 320 + 9});
    EXPECT_EQ(cues.asked, (Cues{"snd01", "snd06"}));
    EXPECT_EQ(Game().solution, kHarrowFieldPicture);
}

TEST_F(SettingsWindow, OpensAtTheMainWindowsPlaceEveryTime) {
    ShowMain();
    // Two equal places show that a repeated opening comes back to the same spot. The window opens
    // 20 to the left of the main window and 70 below it, so (225, 94) gives (205, 164).
    const QPoint mainPlaces[] = {{225, 94}, {225, 94}, {300, 150}};
    for (const QPoint& mainPlace : mainPlaces) {
        puzzlemain->move(mainPlace);
        WhenShown(settings, [&] {
            EXPECT_EQ(settings->pos(), mainPlace + QPoint(-20, 70));
            // Moved by the player: forgotten at the next opening.
            settings->move(5, 5);
            settings->close();
        });
        settings->ShowModal();
    }
}

}  // namespace
}  // namespace korv::test

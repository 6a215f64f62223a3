// Settings window: layout, what OK, Cancel, the sound box and the title bar do, and where it opens.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include <QApplication>
#include <QLineEdit>

#include "game/BuiltInPictures.h"
#include "tests/windows/GameWindows.h"

namespace korv::test {
namespace {

using Cues = std::vector<std::string>;

enum class Act { PickQuill, TypeLowerCase, Untick, Tick, Ok, Cancel, TitleBarClose };

class SettingsWindow : public GameWindows {
protected:
    QWindow* Native() { return settings->windowHandle(); }

    void Do(Act act) {
        switch (act) {
            case Act::PickQuill: settings->ComboBox1->setCurrentIndex(1); break;
            case Act::TypeLowerCase:
                settings->ComboBox1->setFocus();
                settings->ComboBox1->lineEdit()->selectAll();
                QTest::keyClicks(settings->ComboBox1->lineEdit(), "harrow field");
                break;
            case Act::Untick:
            case Act::Tick: QTest::mouseClick(Native(), Qt::LeftButton, {}, {215, 84}); break;
            case Act::Ok: QTest::mouseClick(Native(), Qt::LeftButton, {}, {288 + 34, 213 + 9}); break;
            case Act::Cancel: QTest::mouseClick(Native(), Qt::LeftButton, {}, {208 + 34, 213 + 9}); break;
            case Act::TitleBarClose: Native()->close(); break;
        }
    }

    // Opens the window the way the player does, through the main window's button.
    void OpenAndDo(std::vector<Act> acts) {
        WhenShown(settings, [this, acts] {
            for (Act act : acts) Do(act);
        });
        QTest::mouseClick(puzzlemain->windowHandle(), Qt::LeftButton, {}, {96 + 34, 320 + 9});
    }
};

TEST_F(SettingsWindow, StartsHiddenWithItsDefaultsAtTheirPlaces) {
    EXPECT_FALSE(settings->isVisible());
    EXPECT_EQ(settings->windowTitle(), QStringLiteral("Settings"));
    EXPECT_EQ(settings->ComboBox1->currentText(), QStringLiteral("Harrow field"));
    ASSERT_EQ(settings->ComboBox1->count(), 2);
    EXPECT_EQ(settings->ComboBox1->itemText(0), QStringLiteral("Harrow field"));
    EXPECT_EQ(settings->ComboBox1->itemText(1), QStringLiteral("Quill parade"));
    EXPECT_TRUE(settings->ComboBox1->isEditable());
    EXPECT_TRUE(settings->CheckBoxsnd->isChecked());
    EXPECT_TRUE(settings->CheckBoxsnd->text().isEmpty());
    EXPECT_EQ(settings->Label1->text(), QStringLiteral("Puzzle:"));
    EXPECT_EQ(settings->Label2->text(), QStringLiteral("Sound ON"));

    ShowMain();
    WhenShown(settings, [this] {
        EXPECT_EQ(settings->size(), QSize(392, 241));
        EXPECT_EQ(settings->bg->geometry(), QRect(0, 0, 392, 241));
        EXPECT_EQ(settings->ComboBox1->geometry(), QRect(208, 40, 145, 21));
        EXPECT_EQ(settings->CheckBoxsnd->geometry(), QRect(208, 76, 15, 17));
        // The captions stand whole in their boxes.
        const std::pair<ui::Label*, QPoint> captions[] = {{settings->Label1, {208, 24}}, {settings->Label2, {226, 79}}};
        for (const auto& [label, place] : captions) {
            EXPECT_EQ(label->pos(), place);
            EXPECT_EQ(label->height(), 13);
            EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance(label->text()));
        }
        EXPECT_EQ(settings->knop_cancel->geometry(), QRect(208, 213, 68, 18));
        EXPECT_EQ(settings->knop_ok->geometry(), QRect(288, 213, 68, 18));
        EXPECT_EQ(QApplication::focusWidget(), settings->ComboBox1);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), settings->CheckBoxsnd);
        settings->close();
    });
    settings->ShowModal();
}

struct SettingsCase {
    const char* name;
    bool tickedAtOpening;
    std::vector<Act> acts;
    Cues cues;  // from the click on the main window's settings button through the next paint
    const char* chooserAfter;
    bool tickedAfter;
    const BuiltInPicture* solutionAfter;
};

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
    {"typed text and OK", true, {Act::TypeLowerCase, Act::Ok}, {"snd01", "snd01", "snd05"}, "harrow field", true,
     &kHarrowFieldPicture},
    {"untick and title-bar close", true, {Act::PickQuill, Act::Untick, Act::TitleBarClose}, {"snd01"},
     "Quill parade", false, &kQuillParadePicture},
};

TEST_F(SettingsWindow, OkCancelAndTheSoundBoxAskForTheirCuesAndTheNextPaintTakesUpTheChoice) {
    for (const SettingsCase& c : kSettingsCases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        settings->CheckBoxsnd->setChecked(c.tickedAtOpening);
        ShowMain();
        cues.asked.clear();

        OpenAndDo(c.acts);

        EXPECT_FALSE(settings->isVisible());
        EXPECT_EQ(cues.asked, c.cues);
        EXPECT_EQ(settings->ComboBox1->currentText(), QString::fromUtf8(c.chooserAfter));
        EXPECT_EQ(settings->CheckBoxsnd->isChecked(), c.tickedAfter);
        EXPECT_EQ(Game().currentPuzzle, c.chooserAfter);
        EXPECT_EQ(puzzlemain->Label15->text(), QString::fromUtf8(c.chooserAfter));
        EXPECT_EQ(Game().soundOn, c.tickedAfter);
        EXPECT_EQ(Game().solution, *c.solutionAfter);
    }
}

TEST_F(SettingsWindow, CancelGoesBackToTheLatestOpeningNotToTheDefaults) {
    ShowMain();
    OpenAndDo({Act::PickQuill, Act::Untick, Act::Ok});
    OpenAndDo({Act::Tick, Act::TypeLowerCase, Act::Cancel});
    EXPECT_EQ(settings->ComboBox1->currentText(), QStringLiteral("Quill parade"));
    EXPECT_FALSE(settings->CheckBoxsnd->isChecked());
}

TEST_F(SettingsWindow, AMainPaintWhileOpenReadsTheControlsAsTheyStand) {
    ShowMain();
    cues.asked.clear();
    WhenShown(settings, [this] {
        Do(Act::PickQuill);
        puzzlemain->FormPaint();
        EXPECT_EQ(Game().solution, kQuillParadePicture);
        Do(Act::Cancel);
    });
    QTest::mouseClick(puzzlemain->windowHandle(), Qt::LeftButton, {}, {96 + 34, 320 + 9});
    // The earlier puzzle comes back as a fresh game.
    EXPECT_EQ(cues.asked, (Cues{"snd01", "snd05", "snd01", "snd05"}));
    EXPECT_EQ(Game().solution, kHarrowFieldPicture);
}

TEST_F(SettingsWindow, OpensAtTheMainWindowsPlaceEveryTime) {
    ShowMain();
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

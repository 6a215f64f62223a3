// What the keyboard reaches in each window: Tab's order, Space and Enter on a button, the focus at every opening.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>

#include "game/GameUi.h"
#include "tests/windows/GameWindows.h"
#include "windows/info.h"
#include "windows/Unit3.h"
#include "windows/winst.h"

namespace korv::test {
namespace {

// The focused control as a screen reader names it.
std::string FocusName() {
    // focusWidget is null when no window of the application has the focus; "(none)" then makes a
    // comparison fail with readable text instead of a crash.
    QWidget* focus = QApplication::focusWidget();
    if (focus == nullptr) return "(none)";
    // This depends on an accessible interface existing for the focused widget; the name is the one
    // a screen reader would speak.
    return QAccessible::queryAccessibleInterface(focus)->text(QAccessible::Name).toStdString();
}

// Through the window system, as a player types: to the active window's control in focus.
void KeyOnFocus(Qt::Key key) { QTest::keyClick(QApplication::focusWindow(), key); }

class KeyboardReach : public GameWindows {
protected:
    // Runs `act` with `window` shown and active: the main window, or a dialog over it in its modal loop.
    void WithOpen(QWidget* window, const std::function<void()>& act) {
        // The main window is shown and made active first, because each dialog opens over it.
        ShowMain();
        ASSERT_TRUE(QTest::qWaitForWindowActive(puzzlemain));
        if (window == puzzlemain) {
            act();
            return;
        }
        // The hook is set before ShowModal, because ShowModal stays in the dialog's loop until the
        // dialog closes. `act` therefore runs inside that loop, and it has to close the window or
        // the call never returns.
        WhenShown(window, [window, act] {
            if (!QTest::qWaitForWindowActive(window)) ADD_FAILURE() << "window never active";
            act();
        });
        static_cast<Dialog*>(window)->ShowModal();
    }
};

TEST_F(KeyboardReach, TabGoesThroughEachWindowsControlsAsAPlayerReadsThemAndRoundAgain) {
    struct Case {
        const char* window;
        std::function<QWidget*()> opened;
        std::vector<std::string> order;  // from the focus at the opening
    };
    // Each order starts from the control that has the focus when the window opens and runs in the
    // order a player reads the controls.
    const Case cases[] = {
        {"main", [this] { return static_cast<QWidget*>(puzzlemain); }, {"Board", "Settings", "Info", "Quit"}},
        {"settings", [] { return static_cast<QWidget*>(settings); },
         {"Harrow field", "Sound ON", "Cross off clues", "Cancel", "OK"}},
        {"info", [] { return static_cast<QWidget*>(info2); }, {"Help", "Home page", "Feedback", "OK"}},
        {"win", [] { return static_cast<QWidget*>(winst2); }, {"Close"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        // A fresh set of windows for each case, so focus left behind by the previous window cannot
        // shift where Tab starts; the fixture's own TearDown still runs at the end.
        TearDown();
        SetUp();
        // The window is read through a lambda, after SetUp, because the SetUp just above makes the
        // windows anew.
        QWidget* window = c.opened();
        WithOpen(window, [&] {
            std::vector<std::string> forth;
            // This reads order.size() + 1 names: the opening one, then one after each Tab. For the
            // main window that is four names, then "Board" again after the fourth Tab, which is
            // why the expected list repeats the first entry.
            for (std::size_t i = 0; i <= c.order.size(); ++i) {
                if (i > 0) KeyOnFocus(Qt::Key_Tab);
                forth.push_back(FocusName());
            }
            std::vector<std::string> round = c.order;
            round.push_back(c.order.front());
            EXPECT_EQ(forth, round);
            // Shift+Tab goes back the same way.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
            EXPECT_EQ(FocusName(), c.order.back());
            // Closing a dialog ends its ShowModal; the main window stays open for the next case.
            if (window != puzzlemain) window->close();
        });
    }
}

TEST_F(KeyboardReach, SpaceAndEnterPressTheButtonInFocusAndAClickLeavesTheKeyboardOnTheBoard) {
    ShowMain();

    struct Case {
        const char* what;
        // Counted along the main window's Tab order: one Tab from the board reaches Settings, two
        // reach Info.
        int tabs;  // from the board
        Qt::Key key;
        QWidget* opens;
    };
    const Case cases[] = {{"Space on Settings", 1, Qt::Key_Space, settings},
                          {"Enter on Info", 2, Qt::Key_Return, info2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        puzzlemain->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(puzzlemain));
        // The board gets the focus again for each case, since the previous dialog's closing may
        // have left it elsewhere.
        puzzlemain->PaintBox1->setFocus();
        for (int i = 0; i < c.tabs; ++i) KeyOnFocus(Qt::Key_Tab);
        ASSERT_EQ(FocusName(), c.opens == settings ? "Settings" : "Info");
        bool opened = false;
        WhenShown(c.opens, [&] {
            opened = true;
            c.opens->close();
        });
        KeyOnFocus(c.key);
        EXPECT_TRUE(opened);
    }

    // In the settings, Enter on Cancel is Cancel, not the window's OK; Space on OK is OK.
    Ui().settings.soundOn = true;
    // One Tab from the board reaches Settings, and Space opens it. Inside, one Tab moves from the
    // chooser to the sound box and Space unticks it. In the settings order, two more Tabs reach
    // Cancel and three reach OK, so the first call ends with Enter on Cancel and the second with
    // Space on OK.
    const auto untickAndPress = [this](int tabsFromTheBox, Qt::Key key) {
        puzzlemain->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(puzzlemain));
        puzzlemain->PaintBox1->setFocus();
        KeyOnFocus(Qt::Key_Tab);
        // The hook is set before the Space that opens the window; its values are copied in, so it
        // does not depend on this lambda's frame.
        WhenShown(settings, [=] {
            KeyOnFocus(Qt::Key_Tab);
            KeyOnFocus(Qt::Key_Space);
            for (int i = 0; i < tabsFromTheBox; ++i) KeyOnFocus(Qt::Key_Tab);
            KeyOnFocus(key);
        });
        KeyOnFocus(Qt::Key_Space);
    };
    untickAndPress(2, Qt::Key_Return);
    EXPECT_TRUE(Ui().settings.soundOn);
    untickAndPress(3, Qt::Key_Space);
    EXPECT_FALSE(Ui().settings.soundOn);

    // A click on a button does not take the keyboard from the board.
    puzzlemain->PaintBox1->setFocus();
    // Lets pending events run so the board's focus is settled before the click.
    QTest::qWait(0);
    WhenShown(settings, [] { settings->close(); });
    ClickMain({96 + 34, 320 + 9});
    EXPECT_EQ(puzzlemain->focusWidget(), puzzlemain->PaintBox1);
}

TEST_F(KeyboardReach, TheSettingsOpenOnTheChooserWhateverHadTheFocusAtTheClosing) {
    // The clues box is ticked and then dropped with Escape. The next opening by click must again
    // start on the chooser and show the box unticked, whatever had the focus when the window
    // closed.
    WithOpen(settings, [] {
        EXPECT_EQ(QApplication::focusWidget(), settings->ComboBox1());
        KeyOnFocus(Qt::Key_Tab);
        KeyOnFocus(Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), settings->CheckBoxclues());
        KeyOnFocus(Qt::Key_Space);
        EXPECT_TRUE(settings->CheckBoxclues()->isChecked());
        KeyOnFocus(Qt::Key_Escape);
    });
    EXPECT_FALSE(Ui().settings.clueHelpOn);
    WhenShown(settings, [] {
        EXPECT_EQ(QApplication::focusWidget(), settings->ComboBox1());
        EXPECT_FALSE(settings->CheckBoxclues()->isChecked());
        settings->close();
    });
    ClickMain({96 + 34, 320 + 9});
}

TEST_F(KeyboardReach, TheInfoWindowOpensOnTheHelpAReadOnlyTextOfLines) {
    // The help text is found by its object name; its accessible view must be read-only, multi-line
    // text with the focus and its cursor at the start when the window opens.
    QWidget* help = info2->findChild<QWidget*>(QStringLiteral("helpText"));
    ASSERT_NE(help, nullptr);
    QAccessibleInterface* view = QAccessible::queryAccessibleInterface(help);
    WithOpen(info2, [&] {
        EXPECT_EQ(QApplication::focusWidget(), help);
        EXPECT_EQ(view->role(), QAccessible::EditableText);
        EXPECT_TRUE(view->state().readOnly && view->state().multiLine && view->state().focused);
        ASSERT_NE(view->textInterface(), nullptr);
        EXPECT_EQ(view->textInterface()->cursorPosition(), 0);
        info2->close();
    });
}

}  // namespace
}  // namespace korv::test

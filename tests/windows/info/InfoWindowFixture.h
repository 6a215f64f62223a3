// Shared fixture: a main window with the info window over it, recorded cues, clicks and waits on ticks.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include "game/GameState.h"
#include "game/GameUi.h"
#include "game/InfoScroller.h"
#include "game/StoredTexts.h"
#include "media/PlayCue.h"
#include "tests/game/ReadableText.h"
#include "tests/RecordingCues.h"
#include "tests/windows/ProgramState.h"
#include "ui/Label.h"
#include "windows/info.h"

// Readable failure messages for texts on screen.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace korv::test {

inline QString Decoded(std::string_view stored) { return QString::fromLatin1(ReadableText(stored)); }

inline QString HelpLine(int number) { return Decoded(InfoLines[static_cast<std::size_t>(number - 1)]); }

class InfoWindowTest : public ::testing::Test {
protected:
    InfoWindowTest() {
        ResetProgramState();
        Ui().settings.soundOn = true;
        SetCueBackend(&cues);
        mainWindow.resize(348, 348);
        mainWindow.move(300, 150);
        mainWindow.show();
        info = new Tinfo2(&mainWindow);
    }

    ~InfoWindowTest() override { SetCueBackend(nullptr); }

    template <typename Control = QWidget>
    Control* Find(const QString& name) const {
        Control* control = info->findChild<Control*>(name);
        EXPECT_NE(control, nullptr) << name.toStdString();
        return control;
    }

    ui::Label* Tekst(int number) const {
        return Find<ui::Label>(QStringLiteral("tekst%1").arg(number, 2, 10, QLatin1Char('0')));
    }

    // Through the window system, so modal blocking applies as it does for the player.
    void Click(const QString& control) const {
        QTest::mouseClick(info->windowHandle(), Qt::LeftButton, {}, Find(control)->geometry().center());
    }

    // Opens the window modally and runs `body` once it is on screen; the window is closed afterwards
    // unless `body` closed it.
    void WhileShown(const std::function<void()>& body) {
        QTimer::singleShot(0, info, [&] {
            if (QTest::qWaitForWindowExposed(info))
                body();
            else
                ADD_FAILURE() << "the info window was never exposed";
            info->close();
        });
        info->ShowModal();
    }

    // The help lines from the top of the window down: (top, text).
    std::vector<std::pair<int, QString>> OnScreen() const {
        std::vector<std::pair<int, QString>> lines;
        for (int n = 1; n <= kInfoLabelCount; ++n) lines.emplace_back(Tekst(n)->y(), Tekst(n)->text());
        std::sort(lines.begin(), lines.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        return lines;
    }

    // At rest, with help lines topLine ... topLine + 9 at tops 30 ... 120.
    std::vector<std::pair<int, QString>> Resting(int topLine) const {
        std::vector<std::pair<int, QString>> lines;
        for (int i = 0; i < kInfoLabelCount; ++i) lines.emplace_back(30 + 10 * i, HelpLine(topLine + i));
        return lines;
    }

    // How far the text has scrolled from its start, in pixels: ten a line.
    int TextPosition() const { return (Scroller().topLine - 1) * 10 + 30 - OnScreen().front().first; }

    // Waits for the next tick that moves the help lines; false when none comes.
    bool NextMove() const {
        const int before = Tekst(1)->y();
        return QTest::qWaitFor([&] { return Tekst(1)->y() != before; }, 2000);
    }

    // Waits until no scroll runs any more, for as long as the longest scroll takes many times over; `eachMove`
    // looks at the lines whenever they have moved. A busy machine may run two ticks between two looks, so this
    // counts no ticks.
    bool WaitForRest(const std::function<void()>& eachMove = {}) const {
        int lastTop = Tekst(1)->y();
        return QTest::qWaitFor(
            [&] {
                if (eachMove && Tekst(1)->y() != lastTop) {
                    lastTop = Tekst(1)->y();
                    eachMove();
                }
                return !Scroller().ScrollsUp() && !Scroller().ScrollsDown();
            },
            30000);
    }

    RecordingCues cues;
    QWidget mainWindow;
    Tinfo2* info = nullptr;  // owned by mainWindow
};

}  // namespace korv::test

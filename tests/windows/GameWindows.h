// Test fixture: the game's windows created as at program start, with every cue request recorded.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include <QCursor>
#include <QImage>
#include <QTest>
#include <QTimer>

#include "game/BoardGeometry.h"
#include "game/GameState.h"
#include "media/PlayCue.h"
#include "media/RgbImage.h"
#include "tests/game/BoardPoints.h"
#include "tests/RecordingCues.h"
#include "tests/windows/ProgramState.h"
#include "windows/ProgramWindows.h"

// Readable failure messages for Qt's geometry types.
inline void PrintTo(const QRect& r, std::ostream* out) {
    *out << "(" << r.x() << "," << r.y() << " " << r.width() << "x" << r.height() << ")";
}
inline void PrintTo(const QSize& s, std::ostream* out) { *out << s.width() << "x" << s.height(); }
inline void PrintTo(const QPoint& p, std::ostream* out) { *out << "(" << p.x() << "," << p.y() << ")"; }

namespace korv::test {

inline QRgb PixelOf(const RgbImage& image, int x, int y) {
    const std::uint8_t* p = image.pixel(x, y);
    return qRgb(p[0], p[1], p[2]);
}

inline QImage Grab(QWidget* window) { return window->grab().toImage().convertToFormat(QImage::Format_RGB32); }

// Client position of the middle of a board cell.
inline QPoint CellCentre(int column, int row) { return {TileMiddle(column), TileMiddle(row)}; }

// One clue label of the main window: its family's control and its entry there.
struct ClueLabelRef {
    const ui::LabelSet* labels;
    int entry;

    const QString& text() const { return labels->text(entry); }
    QRect geometry() const { return labels->box(entry); }
    const QString& name() const { return labels->name(entry); }
};

class GameWindows : public ::testing::Test {
protected:
    void SetUp() override {
        ResetProgramState();
        SetCueBackend(&cues);
        windows = std::make_unique<ProgramWindows>();
        puzzlemain = &windows->puzzlemain;
    }

    void TearDown() override {
        puzzlemain = nullptr;
        windows.reset();
        SetCueBackend(nullptr);
    }

    // Shown as the program start shows it; the first paint runs on the first expose.
    void ShowMain() {
        puzzlemain->move(225, 94);
        puzzlemain->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(puzzlemain));
    }

    // A title that names no picture is shown only while no picture is in play, as before the first game; the
    // game is set back to that, and the title confirmed and taken up by a paint.
    void StartFirstGameAs(std::string title) {
        Game().puzzleStarted = false;
        Ui().settings.title = std::move(title);
        puzzlemain->FormPaint();
    }

    // The handler reads the pointer itself, so the pointer goes there first.
    void PointAt(QPoint client) { QCursor::setPos(puzzlemain->mapToGlobal(client)); }

    void Press(Qt::MouseButton button, QPoint client) {
        PointAt(client);
        QTest::mousePress(puzzlemain->windowHandle(), button, {}, client);
        QTest::mouseRelease(puzzlemain->windowHandle(), button, {}, client);
    }

    void DoublePress(Qt::MouseButton button, QPoint client) {
        PointAt(client);
        QTest::mouseDClick(puzzlemain->windowHandle(), button, {}, client);
    }

    // The label of that family ("bov" or "zyk"), line and slot, found by its name.
    ClueLabelRef ClueLabel(const char* family, int line, int slot) const {
        const ui::LabelSet* labels = family == std::string_view("bov") ? puzzlemain->bov : puzzlemain->zyk;
        const int entry = labels->find(QString::asprintf("%s%02dx%02d", family, line, slot));
        EXPECT_GE(entry, 0) << family << line << "x" << slot;
        return {labels, std::max(entry, 0)};
    }

    void ClickMain(QPoint client) { QTest::mouseClick(puzzlemain->windowHandle(), Qt::LeftButton, {}, client); }

    // Runs `act` inside the modal loop that `window` is about to start; a window that `act` leaves
    // open is a failure, and is closed so that the test goes on.
    static void WhenShown(QWidget* window, std::function<void()> act) {
        QTimer::singleShot(0, window, [window, act = std::move(act)] {
            if (!QTest::qWaitForWindowExposed(window)) ADD_FAILURE() << "window never exposed";
            act();
            if (window->isVisible()) {
                ADD_FAILURE() << "window still open";
                window->close();
            }
        });
    }

    RecordingCues cues;
    std::unique_ptr<ProgramWindows> windows;
    Tpuzzlemain* puzzlemain = nullptr;
};

}  // namespace korv::test

// The zoom in the game's windows: sizes, places and exact blocks at each zoom, every control placed from its
// game-pixel box, the keys and the wheel within their bounds, the pointer's cells, the dialogs' places, and a
// game that zooming leaves as it was.
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <QApplication>
#include <QComboBox>
#include <QScreen>
#include <QStyleOptionComboBox>
#include <QWheelEvent>

#include "game/GameUi.h"
#include "tests/game/HistoryCounts.h"
#include "tests/windows/GameWindows.h"
#include "ui/OnScreen.h"
#include "ui/Zoom.h"

namespace korv::test {
namespace {

// The zoom the test's screen allows: CTest runs the test on screens of two sizes, each named "holds zoom N".
int ExpectedMostZoom() {
    const QString name = QGuiApplication::primaryScreen()->name();
    return name.startsWith(QLatin1String("holds zoom ")) ? name.back().digitValue() : 0;
}

QImage Blown(const QImage& image, int zoom) {
    return image.scaled(image.size() * zoom, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

QImage Shot(QWidget* control) { return control->grab().toImage().convertToFormat(QImage::Format_RGB32); }

struct WindowLayout {
    QSize size;
    std::vector<QRect> controls;  // each direct child, fitted labels' widths aside
};

WindowLayout LayoutOf(QWidget* window) {
    WindowLayout layout{window->size(), {}};
    for (QObject* child : window->children()) {
        auto* control = qobject_cast<QWidget*>(child);
        if (control == nullptr || control->isWindow()) continue;
        QRect box = control->geometry();
        // A fitted text is laid out anew at each zoom, so its width follows the face, not the zoom.
        if (dynamic_cast<ui::Label*>(control) != nullptr) box.setWidth(0);
        layout.controls.push_back(box);
    }
    return layout;
}

// The window's own controls whose geometry is not their box in the game's pixels times the zoom, or that have
// no such box.
std::vector<std::string> MisplacedControls(QWidget* window, int zoom) {
    std::vector<std::string> misplaced;
    for (QObject* child : window->children()) {
        auto* control = qobject_cast<QWidget*>(child);
        if (control == nullptr || control->isWindow()) continue;
        const std::optional<QRect> box = ui::PlacedBox(control);
        const QRect geometry = control->geometry();
        if (box && geometry == QRect(box->topLeft() * zoom, box->size() * zoom)) continue;
        std::ostringstream seen;
        seen << control->metaObject()->className() << " \"" << control->objectName().toStdString() << "\" at ";
        PrintTo(geometry, &seen);
        seen << ", its box ";
        if (box)
            PrintTo(*box, &seen);
        else
            seen << "none";
        misplaced.push_back(seen.str());
    }
    return misplaced;
}

// The width of the chooser's arrow button as `style` lays it out.
int ArrowButtonWidth(QComboBox* chooser, const QStyle* style) {
    QStyleOptionComboBox option;
    option.initFrom(chooser);
    option.editable = chooser->isEditable();
    return style->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, chooser).width();
}

WindowLayout Zoomed(WindowLayout layout, int zoom) {
    layout.size *= zoom;
    for (QRect& box : layout.controls) box = QRect(box.topLeft() * zoom, box.size() * zoom);
    return layout;
}

class Zooming : public GameWindows {
protected:
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers) {
        QTest::keyClick(puzzlemain->windowHandle(), key, modifiers);
    }

    // A turn of the wheel over the board, as the board hands it on to its window.
    void Wheel(int turn, Qt::KeyboardModifiers modifiers) {
        const QPointF at = CellCentre(3, 3);
        QWheelEvent wheel(at, puzzlemain->mapToGlobal(at), {}, {0, turn}, Qt::NoButton, modifiers,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(puzzlemain, &wheel);
    }

    // The dialog's layout and its client place from the main window's frame, in window pixels, at an opening.
    struct Opening {
        WindowLayout layout;
        QPoint offset;
        std::vector<std::string> misplaced;
    };
    Opening Open(QWidget* dialog, const std::function<void()>& open) {
        Opening seen;
        WhenShown(dialog, [&] {
            seen.layout = LayoutOf(dialog);
            seen.misplaced = MisplacedControls(dialog, ui::Zoom());
            seen.offset = dialog->geometry().topLeft() - puzzlemain->frameGeometry().topLeft() -
                          ui::FrameToClient(*puzzlemain);
            dialog->close();
        });
        open();
        return seen;
    }

    // Everything of the game that the zoom must leave alone.
    struct GameSnapshot {
        std::array<CellState, kCellCount> board;
        int correct, wrong, inEffect, takenBack;
        std::string title;
        Cell cursor;
        QImage surface;
        bool operator==(const GameSnapshot&) const = default;
    };
    GameSnapshot Snapshot() {
        const GameState& game = Game();
        return {game.board, game.correctMarks, game.wrongMarks, StepsInEffect(game.history), StepsTakenBack(game.history),
                game.currentPuzzle, puzzlemain->cursor(), puzzlemain->PaintBox1->surface()};
    }
};

TEST_F(Zooming, EveryWindowAndControlIsTheZoomTimesItsGamePixelBoxAtEachStepAndEveryPictureExactBlocks) {
    ASSERT_GE(ExpectedMostZoom(), 4) << "run on a screen that holds zoom 4";
    ShowMain();
    Press(Qt::LeftButton, CellCentre(3, 4));
    Press(Qt::RightButton, CellCentre(5, 4));
    // The animation's frames take their sizes when first shown; all at once here, so that the ticks do not matter.
    for (ui::Picture* frame : {winst2->Image1, winst2->Image2, winst2->Image3, winst2->Image4, winst2->Image5})
        frame->pixels();
    const WindowLayout main = LayoutOf(puzzlemain);
    const QImage board = Shot(puzzlemain->PaintBox1);
    const QImage button = Shot(puzzlemain->knopinfo);
    struct Dialog {
        QWidget* window;
        std::function<void()> open;
        Opening atOne;
    };
    std::vector<Dialog> dialogs = {{settings, [&] { puzzlemain->knopsettingsClick(); }, {}},
                                   {info2, [&] { puzzlemain->knopinfoClick(); }, {}},
                                   {winst2, [&] { winst2->ShowModal(); }, {}}};
    for (Dialog& dialog : dialogs) dialog.atOne = Open(dialog.window, dialog.open);
    const QImage winFrame = Shot(winst2->Image1);
    const QImage tick = Shot(settings->CheckBoxsnd());

    // Up and down by steps that no one zoom divides: each control placed anew from its own box, not the last zoom's.
    for (const int zoom : {1, 3, 2, 4, 1}) {
        SCOPED_TRACE(zoom);
        puzzlemain->ZoomTo(zoom);
        ASSERT_EQ(ui::Zoom(), zoom);
        for (QWidget* window : std::initializer_list<QWidget*>{puzzlemain, settings, info2, winst2}) {
            SCOPED_TRACE(window->windowTitle().toStdString());
            EXPECT_EQ(MisplacedControls(window, zoom), std::vector<std::string>{});
        }
        const WindowLayout zoomedMain = LayoutOf(puzzlemain);
        EXPECT_EQ(zoomedMain.size, QSize(348, 348) * zoom);
        EXPECT_EQ(zoomedMain.controls, Zoomed(main, zoom).controls);
        EXPECT_EQ(Shot(puzzlemain->PaintBox1), Blown(board, zoom));
        EXPECT_EQ(Shot(puzzlemain->knopinfo), Blown(button, zoom));
        // Text is laid out at the zoom's pixel size, not blown up.
        EXPECT_EQ(puzzlemain->Label15->font().pixelSize(), 13 * zoom);
        for (const Dialog& dialog : dialogs) {
            SCOPED_TRACE(dialog.window->windowTitle().toStdString());
            const Opening seen = Open(dialog.window, dialog.open);
            EXPECT_EQ(seen.layout.size, dialog.atOne.layout.size * zoom);
            EXPECT_EQ(seen.layout.controls, Zoomed(dialog.atOne.layout, zoom).controls);
            EXPECT_EQ(seen.offset, dialog.atOne.offset * zoom);
            EXPECT_EQ(seen.misplaced, std::vector<std::string>{});
        }
        EXPECT_EQ(Shot(winst2->Image1), Blown(winFrame, zoom));
        // The check box's own drawing grows too: its box is as many times wider as the zoom.
        const QImage zoomedTick = Shot(settings->CheckBoxsnd());
        EXPECT_EQ(zoomedTick.size(), tick.size() * zoom);
        EXPECT_EQ(settings->CheckBoxsnd()->style()->pixelMetric(QStyle::PM_IndicatorWidth),
                  QApplication::style()->pixelMetric(QStyle::PM_IndicatorWidth) * zoom);
        // And the chooser's arrow button.
        QComboBox* chooser = settings->ComboBox1();
        EXPECT_EQ(ArrowButtonWidth(chooser, chooser->style()), ArrowButtonWidth(chooser, QApplication::style()) * zoom);
    }
}

TEST_F(Zooming, KeysAndTheWheelStepWithinOneAndWhatTheScreenHolds) {
    const int most = ExpectedMostZoom();
    ASSERT_GE(most, 2);
    ShowMain();
    EXPECT_EQ(puzzlemain->MostZoom(), most);
    struct Step {
        const char* what;
        std::function<void()> act;
        int zoom;
    };
    const std::vector<Step> steps = {
        {"Ctrl+Minus at 1", [&] { Key(Qt::Key_Minus, Qt::ControlModifier); }, 1},
        {"Ctrl+Plus", [&] { Key(Qt::Key_Plus, Qt::ControlModifier); }, 2},
        {"Ctrl+0", [&] { Key(Qt::Key_0, Qt::ControlModifier); }, 1},
        {"Ctrl+=", [&] { Key(Qt::Key_Equal, Qt::ControlModifier); }, 2},
        {"Ctrl+Minus", [&] { Key(Qt::Key_Minus, Qt::ControlModifier); }, 1},
        {"the keypad's plus", [&] { Key(Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier); }, 2},
        {"Ctrl+Shift+= as Plus", [&] { Key(Qt::Key_Plus, Qt::ControlModifier | Qt::ShiftModifier); }, std::min(3, most)},
        {"Ctrl+0 again", [&] { Key(Qt::Key_0, Qt::ControlModifier); }, 1},
        {"plus without Ctrl", [&] { Key(Qt::Key_Plus, Qt::NoModifier); }, 1},
        {"the wheel without Ctrl", [&] { Wheel(120, Qt::NoModifier); }, 1},
        {"Ctrl with a wheel notch up", [&] { Wheel(120, Qt::ControlModifier); }, 2},
        {"Ctrl with half a notch down", [&] { Wheel(-60, Qt::ControlModifier); }, 2},
        {"and the other half", [&] { Wheel(-60, Qt::ControlModifier); }, 1},
        {"Ctrl+Plus up to the screen's limit", [&] { for (int i = 0; i < 6; ++i) Key(Qt::Key_Plus, Qt::ControlModifier); }, most},
        {"Ctrl with the wheel past it", [&] { Wheel(240, Qt::ControlModifier); }, most},
    };
    for (const Step& step : steps) {
        step.act();
        EXPECT_EQ(ui::Zoom(), step.zoom) << step.what;
        EXPECT_EQ(puzzlemain->size(), QSize(348, 348) * step.zoom) << step.what;
        const QRect available = puzzlemain->screen()->availableGeometry();
        EXPECT_TRUE(available.contains(puzzlemain->frameGeometry())) << step.what;
    }
}

TEST_F(Zooming, ChangesNothingOfTheGameAndPlaysNoCue) {
    ShowMain();
    Ui().settings.soundOn = true;
    Press(Qt::LeftButton, CellCentre(0, 0));
    Press(Qt::RightButton, CellCentre(1, 0));
    Press(Qt::LeftButton, CellCentre(2, 0));
    Key(Qt::Key_Z, Qt::ControlModifier);
    Key(Qt::Key_Right, Qt::NoModifier);
    const GameSnapshot before = Snapshot();
    cues.asked.clear();
    for (const int zoom : {2, 1, ExpectedMostZoom(), 1}) {
        puzzlemain->ZoomTo(zoom);
        EXPECT_EQ(Snapshot(), before) << "at zoom " << zoom;
    }
    EXPECT_TRUE(cues.asked.empty());
    // A dialog open takes the keys from the main window: no zoom.
    WhenShown(settings, [&] {
        Key(Qt::Key_Plus, Qt::ControlModifier);
        settings->knop_okClick();
    });
    puzzlemain->knopsettingsClick();
    EXPECT_EQ(ui::Zoom(), 1);
}

TEST_F(Zooming, EveryWindowPixelOfACellAndOfTheGridLineBesideItMapsAsItsGamePixelDoes) {
    ShowMain();
    // Across the first cell, its grid line and into the second; and the last cell's edge.
    std::vector<int> gamePixels;
    for (int x = TileStart(0); x <= TileStart(1) + 1; ++x) gamePixels.push_back(x);
    gamePixels.push_back(TileStart(kBoardSide - 1) + kTileSide - 1);
    const auto markedBy = [&](QPoint client) {
        Press(Qt::LeftButton, client);
        std::vector<int> filled;
        for (int i = 0; i < kCellCount; ++i)
            if (Game().board[std::size_t(i)] == Full) filled.push_back(i);
        Key(Qt::Key_Z, Qt::ControlModifier);
        return filled;
    };
    for (const int wanted : {1, 3}) {
        puzzlemain->ZoomTo(wanted);
        const int zoom = ui::Zoom();
        for (const int x : gamePixels) {
            const int y = TileStart(7) + (x % 11);
            std::vector<int> atOne;
            {
                puzzlemain->ZoomTo(1);
                atOne = markedBy({x, y});
                puzzlemain->ZoomTo(zoom);
            }
            for (int dx = 0; dx < zoom; ++dx)
                for (const int dy : {0, zoom - 1})
                    EXPECT_EQ(markedBy({zoom * x + dx, zoom * y + dy}), atOne)
                        << "game pixel " << x << "," << y << " at zoom " << zoom << " +" << dx << "," << dy;
        }
    }
    // The guide bars follow the pointer's cell.
    puzzlemain->ZoomTo(2);
    QTest::mouseMove(puzzlemain->windowHandle(), QPoint(2 * (TileStart(6) + kTileSide) - 1, 2 * TileStart(9)));
    EXPECT_EQ(puzzlemain->bov0->pos(), QPoint(TileStart(6), 94) * 2);
    EXPECT_EQ(puzzlemain->zyk0->pos(), QPoint(94, TileStart(9)) * 2);
}

TEST_F(Zooming, TheWindowKeepsItsCornerUnlessTheBiggerOneWouldLeaveTheWorkArea) {
    ShowMain();
    const QPoint corner = puzzlemain->pos();
    puzzlemain->ZoomTo(2);
    EXPECT_EQ(puzzlemain->pos(), corner);
    puzzlemain->ZoomTo(1);
    const QRect available = puzzlemain->screen()->availableGeometry();
    // Near the bottom right: grown, it moves in just enough.
    puzzlemain->move(available.right() - 400, available.bottom() - 400);
    QTest::qWait(10);
    puzzlemain->ZoomTo(2);
    const QRect frame = puzzlemain->frameGeometry();
    EXPECT_EQ(frame.right(), available.right());
    EXPECT_EQ(frame.bottom(), available.bottom());
}

TEST_F(Zooming, ALongTitleWidensTheWindowAndStopsAtTheScreensEdgeInWholeGamePixelsAtEveryZoom) {
    ShowMain();
    const QRect available = puzzlemain->screen()->availableGeometry();
    for (const int wanted : {2, 1, ExpectedMostZoom()}) {
        puzzlemain->ZoomTo(wanted);
        const int zoom = ui::Zoom();
        SCOPED_TRACE(zoom);
        StartFirstGameAs("A title a little wider than the board's artwork");
        EXPECT_GT(puzzlemain->width(), 348 * zoom);
        EXPECT_EQ(puzzlemain->width(), puzzlemain->Label15->geometry().right() + 1);
        StartFirstGameAs(std::string(400, 'W'));
        // Cut in whole game pixels: the window ends in the work area's last game pixel, never past it.
        const int shortOfTheEdge = available.right() - puzzlemain->frameGeometry().right();
        EXPECT_GE(shortOfTheEdge, 0);
        EXPECT_LT(shortOfTheEdge, zoom);
    }
}

}  // namespace
}  // namespace korv::test

// Main window: one paint cycle on an unchanged title against plain tile copies, one board press, one board key (also with a
// screen reader listening), one undo and one redo, a stroke along a row, and what clue help adds to a press.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <cstring>
#include <thread>
#include <vector>

#include <QAccessible>
#include <QApplication>
#include <QEvent>

#include "bench/windows/BenchWindows.h"
#include "game/GameState.h"
#include "game/GameUi.h"

namespace korv::bench {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kSide = 20;
constexpr int kPitch = 11;
constexpr int kTile = 10;
constexpr int kBoardPixels = 219;

// Made by main after QApplication and kept for all benchmarks: pictures stay decoded, as in the game.
BenchWindows* shown = nullptr;

BenchWindows& Windows() { return *shown; }

QPoint CellCentre(int column, int row) { return {96 + kPitch * column + 5, 96 + kPitch * row + 5}; }

void PressAt(BenchWindows& windows, ui::MouseButton button, int column, int row) {
    windows.puzzlemain.PaintBox1MouseDown(button, CellCentre(column, row));
}

struct PaintCounter : QObject {
    int paints = 0;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints;
        return false;
    }
};

// Watches the clue labels' two controls; whatever repaint they ask for arrives as a paint event.
struct ClueLabelPaints {
    explicit ClueLabelPaints(Tpuzzlemain& window) {
        for (ui::LabelSet* family : {window.bov, window.zyk}) family->installEventFilter(&counter);
    }
    PaintCounter counter;
};

// Lets the repaints that the timed step asked for happen outside the timing, as between two events in play.
void FinishRepaints() { QCoreApplication::processEvents(); }

template <typename Step>
void TimeEach(benchmark::State& state, Step step) {
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        step();
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        FinishRepaints();
    }
}

CellState StateAt(int column, int row) { return Game().board[static_cast<std::size_t>(CellIndex(column, row))]; }

// A few marks, so that all three tiles are drawn; too few to finish the picture. Cells marked already are
// left as they are, so that a second paint benchmark does not take the marks back.
void MarkDiagonals(BenchWindows& windows) {
    for (int line = 0; line < kSide; ++line) {
        if (StateAt(line, line) == Empty) PressAt(windows, ui::MouseButton::Left, line, line);
        if (StateAt(line, kSide - 1 - line) == Empty) PressAt(windows, ui::MouseButton::Right, line, kSide - 1 - line);
    }
    windows.puzzlemain.PaintBox1MouseUp();
}

// Clue help on or off, as after the player's OK in the settings window.
void SetClueHelp(BenchWindows& windows, bool on) {
    Ui().settings.clueHelpOn = on;
    windows.puzzlemain.FormPaint();
    FinishRepaints();
}

void TimePaintCycles(benchmark::State& state, bool clueHelp) {
    BenchWindows& windows = Windows();
    MarkDiagonals(windows);
    SetClueHelp(windows, clueHelp);

    ClueLabelPaints labels(windows.puzzlemain);
    PaintCounter board;
    windows.puzzlemain.PaintBox1->installEventFilter(&board);
    TimeEach(state, [&] { windows.puzzlemain.FormPaint(); });
    state.counters["clue_label_paints"] = labels.counter.paints;
    state.counters["board_paints"] = board.paints;
    windows.puzzlemain.PaintBox1->removeEventFilter(&board);
    SetClueHelp(windows, false);
}

void BM_FormPaintUnchangedTitle(benchmark::State& state) { TimePaintCycles(state, false); }
// Fixed counts: the untimed repaints between the steps would otherwise stretch each repetition to minutes.
BENCHMARK(BM_FormPaintUnchangedTitle)->UseManualTime()->Iterations(10000)->Unit(benchmark::kMicrosecond);

// The same with clue help ticked: every paint reads the marks of all 40 lines again.
void BM_FormPaintClueHelp(benchmark::State& state) { TimePaintCycles(state, true); }
BENCHMARK(BM_FormPaintClueHelp)->UseManualTime()->Iterations(10000)->Unit(benchmark::kMicrosecond);

// What tile copies cost at the least: ten rows of 32-bit pixels each, copied with memcpy onto a surface
// of the board's size.
class TileCopies {
public:
    TileCopies() : surface_(kBoardPixels * kBoardPixels) {
        for (int t = 0; t < 3; ++t) tiles_[t].assign(kTile * kTile, 0xFF000000u | (0x404040u * (t + 1)));
    }

    void Copy(int column, int row) {
        const std::uint32_t* tile = tiles_[(column + row) % 3].data();
        for (int y = 0; y < kTile; ++y)
            std::memcpy(&surface_[static_cast<std::size_t>((kPitch * row + y) * kBoardPixels + kPitch * column)],
                        tile + y * kTile, kTile * sizeof(std::uint32_t));
        benchmark::DoNotOptimize(surface_.data());
    }

private:
    std::vector<std::uint32_t> tiles_[3];
    std::vector<std::uint32_t> surface_;
};

// The paint cycle's baseline: the board's 400 tiles.
void BM_CopyTilesWithMemcpy(benchmark::State& state) {
    TileCopies copies;
    TimeEach(state, [&] {
        for (int column = 0; column < kSide; ++column)
            for (int row = 0; row < kSide; ++row) copies.Copy(column, row);
        benchmark::ClobberMemory();
    });
}
BENCHMARK(BM_CopyTilesWithMemcpy)->UseManualTime()->Iterations(10000)->Unit(benchmark::kMicrosecond);

// The press's baseline: the one tile it draws.
void BM_CopyOneTileWithMemcpy(benchmark::State& state) {
    TileCopies copies;
    TimeEach(state, [&] {
        copies.Copy(7, 9);
        benchmark::ClobberMemory();
    });
}
BENCHMARK(BM_CopyOneTileWithMemcpy)->UseManualTime()->Iterations(20000)->Unit(benchmark::kMicrosecond);

// From the handler's entry to the cell drawn on the board's surface, sound off; each press undoes the one
// before, so the board never fills.
void BM_PressHandler(benchmark::State& state) {
    BenchWindows& windows = Windows();
    Ui().settings.soundOn = false;
    windows.puzzlemain.FormPaint();
    FinishRepaints();
    const ui::MouseButton button = state.range(0) == 0 ? ui::MouseButton::Left : ui::MouseButton::Right;
    TimeEach(state, [&] { windows.puzzlemain.PaintBox1MouseDown(button, CellCentre(7, 9)); });
    Ui().settings.soundOn = true;
}
BENCHMARK(BM_PressHandler)
    ->Arg(0)
    ->Arg(1)
    ->ArgName("right")
    ->UseManualTime()
    ->Iterations(5000)
    ->Unit(benchmark::kMicrosecond);

// Sound off, as for the press.
void SoundOff(BenchWindows& windows) {
    Ui().settings.soundOn = false;
    windows.puzzlemain.FormPaint();
    FinishRepaints();
}

// From the key handler's entry to the cell drawn or the cursor shown: Space on the cursor's cell, each
// press undoing the one before; or the arrows right and left in turn, which move the bars and the outline.
void TimeKeys(benchmark::State& state, BenchWindows& windows) {
    windows.puzzlemain.PlaceCursor({7, 9});
    const bool arrows = state.range(0) == 1;
    bool right = true;
    TimeEach(state, [&] {
        windows.puzzlemain.FormKeyDown(arrows ? (right ? Qt::Key_Right : Qt::Key_Left) : Qt::Key_Space, Qt::NoModifier);
        right = !right;
    });
    Ui().settings.soundOn = true;
}

void BM_KeyHandler(benchmark::State& state) {
    BenchWindows& windows = Windows();
    SoundOff(windows);
    TimeKeys(state, windows);
}
BENCHMARK(BM_KeyHandler)
    ->Arg(0)
    ->Arg(1)
    ->ArgName("arrows")
    ->UseManualTime()
    ->Iterations(5000)
    ->Unit(benchmark::kMicrosecond);

// The keys of BM_KeyHandler with a screen reader listening: the toolkit's bridge sends every event the board tells
// over the accessibility bus. Only where a bus is up (tools/bench.sh starts one, with a listener, under Xvfb).
void BM_KeyHandlerWithScreenReader(benchmark::State& state) {
    BenchWindows& windows = Windows();
    SoundOff(windows);
    // The bridge connects to the bus a little after the start.
    for (int wait = 0; wait < 500 && !QAccessible::isActive(); ++wait) {
        QCoreApplication::processEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    windows.puzzlemain.activateWindow();
    windows.puzzlemain.setFocus();
    QCoreApplication::processEvents();
    if (!QAccessible::isActive() || !windows.puzzlemain.PaintBox1->hasFocus()) {
        state.SkipWithError("no screen reader listens, or the board lacks the keyboard");
        return;
    }
    TimeKeys(state, windows);
}
BENCHMARK(BM_KeyHandlerWithScreenReader)
    ->Arg(0)
    ->Arg(1)
    ->ArgName("arrows")
    ->UseManualTime()
    ->Iterations(5000)
    ->Unit(benchmark::kMicrosecond);

// Ctrl+Z or Ctrl+Y from the key handler's entry to the cell drawn, sound off; the other one, untimed, puts
// the step back between two timings.
void BM_UndoRedo(benchmark::State& state) {
    BenchWindows& windows = Windows();
    SoundOff(windows);
    const bool redo = state.range(0) == 1;
    windows.puzzlemain.PlaceCursor({7, 9});
    windows.puzzlemain.FormKeyDown(Qt::Key_Space, Qt::NoModifier);
    const auto undo = [&] { windows.puzzlemain.FormKeyDown(Qt::Key_Z, Qt::ControlModifier); };
    const auto again = [&] { windows.puzzlemain.FormKeyDown(Qt::Key_Y, Qt::ControlModifier); };
    for (auto _ : state) {
        if (redo) undo();
        FinishRepaints();
        const Clock::time_point start = Clock::now();
        redo ? again() : undo();
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        FinishRepaints();
        if (!redo) again();
    }
    Ui().settings.soundOn = true;
}
BENCHMARK(BM_UndoRedo)
    ->Arg(0)
    ->Arg(1)
    ->ArgName("redo")
    ->UseManualTime()
    ->Iterations(5000)
    ->Unit(benchmark::kMicrosecond);

// What clue help adds to a press: the press above, on the same cell, with the box unticked and ticked; the
// difference of the two is the help of the cell's row and column shown again.
void BM_PressClueHelp(benchmark::State& state) {
    BenchWindows& windows = Windows();
    SoundOff(windows);
    SetClueHelp(windows, state.range(0) == 1);
    TimeEach(state, [&] { PressAt(windows, ui::MouseButton::Left, 7, 9); });
    windows.puzzlemain.PaintBox1MouseUp();
    SetClueHelp(windows, false);
    Ui().settings.soundOn = true;
}
BENCHMARK(BM_PressClueHelp)
    ->Arg(0)
    ->Arg(1)
    ->ArgName("clues")
    ->UseManualTime()
    ->Iterations(5000)
    ->Unit(benchmark::kMicrosecond);

constexpr int kStrokeRow = 9;

// Empties the row with presses, so that a stroke from its first cell reaches all of it.
void ClearRow(BenchWindows& windows, int row) {
    for (int column = 0; column < kSide; ++column) {
        if (StateAt(column, row) > 0) PressAt(windows, ui::MouseButton::Left, column, row);
        if (StateAt(column, row) < 0) PressAt(windows, ui::MouseButton::Right, column, row);
        windows.puzzlemain.PaintBox1MouseUp();
    }
}

// A left stroke along a whole row through the window's handlers, sound off, clue help unticked or ticked: the
// press on its first cell, one move with the button held to each further cell, the release. The time is given
// per changed cell; Ctrl+Z takes the stroke back, untimed, so that every stroke changes 20 cells.
void BM_StrokeHandlers(benchmark::State& state) {
    BenchWindows& windows = Windows();
    SoundOff(windows);
    SetClueHelp(windows, state.range(0) == 1);
    ClearRow(windows, kStrokeRow);
    Tpuzzlemain& window = windows.puzzlemain;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        window.PaintBox1MouseDown(ui::MouseButton::Left, CellCentre(0, kStrokeRow));
        for (int column = 1; column < kSide; ++column) window.PaintBox1MouseDrag(CellCentre(column, kStrokeRow));
        window.PaintBox1MouseUp();
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count() / kSide);

        bool filled = true;
        for (int column = 0; column < kSide; ++column) filled = filled && StateAt(column, kStrokeRow) == Full;
        if (!filled) {
            state.SkipWithError("the stroke left a cell of its row unfilled");
            break;
        }
        window.FormKeyDown(Qt::Key_Z, Qt::ControlModifier);
        FinishRepaints();
    }
    SetClueHelp(windows, false);
    Ui().settings.soundOn = true;
}
BENCHMARK(BM_StrokeHandlers)
    ->Arg(0)
    ->Arg(1)
    ->ArgName("clues")
    ->UseManualTime()
    ->Iterations(2000)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace korv::bench

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    korv::bench::BenchWindows windows;
    if (!windows.ShowMain()) return 1;
    korv::bench::shown = &windows;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

// Main window: one paint cycle on an unchanged title against plain tile copies, one board press, one board key,
// one undo and one redo.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <cstring>
#include <vector>

#include <QApplication>
#include <QCursor>
#include <QEvent>

#include "bench/windows/BenchWindows.h"
#include "game/GameState.h"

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
    QCursor::setPos(windows.puzzlemain.mapToGlobal(CellCentre(column, row)));
    windows.puzzlemain.PaintBox1MouseDown(button);
}

struct PaintCounter : QObject {
    int paints = 0;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints;
        return false;
    }
};

// Watches the 240 clue labels; whatever repaint they ask for arrives as a paint event.
struct ClueLabelPaints {
    explicit ClueLabelPaints(Tpuzzlemain& window) {
        for (auto* family : {&window.bov, &window.zyk})
            for (auto& line : *family)
                for (ui::Label* label : line) label->installEventFilter(&counter);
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

void BM_FormPaintUnchangedTitle(benchmark::State& state) {
    BenchWindows& windows = Windows();
    // A few marks, so that all three tiles are drawn; too few to finish the picture.
    for (int line = 0; line < kSide; ++line) {
        PressAt(windows, ui::MouseButton::Left, line, line);
        PressAt(windows, ui::MouseButton::Right, line, kSide - 1 - line);
    }
    windows.puzzlemain.FormPaint();
    FinishRepaints();

    ClueLabelPaints labels(windows.puzzlemain);
    PaintCounter board;
    windows.puzzlemain.PaintBox1->installEventFilter(&board);
    TimeEach(state, [&] { windows.puzzlemain.FormPaint(); });
    state.counters["clue_label_paints"] = labels.counter.paints;
    state.counters["board_paints"] = board.paints;
    windows.puzzlemain.PaintBox1->removeEventFilter(&board);
}
// Fixed counts: the untimed repaints between the steps would otherwise stretch each repetition to minutes.
BENCHMARK(BM_FormPaintUnchangedTitle)->UseManualTime()->Iterations(10000)->Unit(benchmark::kMicrosecond);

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
    windows.settings.CheckBoxsnd->setChecked(false);
    windows.puzzlemain.FormPaint();
    FinishRepaints();
    if (Game().soundOn) {
        state.SkipWithError("sound is still on");
        return;
    }
    const ui::MouseButton button = state.range(0) == 0 ? ui::MouseButton::Left : ui::MouseButton::Right;
    QCursor::setPos(windows.puzzlemain.mapToGlobal(CellCentre(7, 9)));
    TimeEach(state, [&] { windows.puzzlemain.PaintBox1MouseDown(button); });
    windows.settings.CheckBoxsnd->setChecked(true);
}
BENCHMARK(BM_PressHandler)
    ->Arg(0)
    ->Arg(1)
    ->ArgName("right")
    ->UseManualTime()
    ->Iterations(5000)
    ->Unit(benchmark::kMicrosecond);

// Sound off, as for the press; false when it stays on.
bool SoundOff(benchmark::State& state, BenchWindows& windows) {
    windows.settings.CheckBoxsnd->setChecked(false);
    windows.puzzlemain.FormPaint();
    FinishRepaints();
    if (Game().soundOn) state.SkipWithError("sound is still on");
    return !Game().soundOn;
}

// From the key handler's entry to the cell drawn or the cursor shown: Space on the cursor's cell, each
// press undoing the one before; or the arrows right and left in turn, which move the bars and the outline.
void BM_KeyHandler(benchmark::State& state) {
    BenchWindows& windows = Windows();
    if (!SoundOff(state, windows)) return;
    windows.puzzlemain.PlaceCursor({7, 9});
    const bool arrows = state.range(0) == 1;
    bool right = true;
    TimeEach(state, [&] {
        windows.puzzlemain.FormKeyDown(arrows ? (right ? Qt::Key_Right : Qt::Key_Left) : Qt::Key_Space, Qt::NoModifier);
        right = !right;
    });
    windows.settings.CheckBoxsnd->setChecked(true);
}
BENCHMARK(BM_KeyHandler)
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
    if (!SoundOff(state, windows)) return;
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
    windows.settings.CheckBoxsnd->setChecked(true);
}
BENCHMARK(BM_UndoRedo)
    ->Arg(0)
    ->Arg(1)
    ->ArgName("redo")
    ->UseManualTime()
    ->Iterations(5000)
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

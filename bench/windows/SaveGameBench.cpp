// Saving a game of a full history as the game does after a change: taken from the game, written as text, and the
// text written whole to its file; and what reading it back adds to a start.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QTemporaryDir>

#include "bench/game/FullGame.h"
#include "game/SavedGame.h"
#include "ui/KeptFile.h"

namespace korv::bench {
namespace {

void BM_SaveFullGame(benchmark::State& state) {
    const SavedGame full = FullSavedGame();
    GameState game;
    RestoreGame(game, full);
    // In the temporary folder's file system, the disk the kept files would be on, in a folder that exists: as every
    // save after the first.
    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("korvanite/game"));
    if (!folder.isValid() || !ui::WriteKept(path, WriteSavedGame(full))) {
        state.SkipWithError("the game's file cannot be written");
        return;
    }
    for (auto _ : state) {
        const std::string text = WriteSavedGame(SaveGame(game, full.cursor, full.playMilliseconds, full.hintsUsed));
        if (!ui::WriteKept(path, text)) {
            state.SkipWithError("a save failed");
            return;
        }
    }
    state.counters["steps"] = static_cast<double>(full.steps.size());
}
BENCHMARK(BM_SaveFullGame)->Unit(benchmark::kMillisecond)->Iterations(200);

// The start's share of the first paint: the text read strictly, its history replayed, and the game put back.
void BM_ReadFullGame(benchmark::State& state) {
    const std::string text = WriteSavedGame(FullSavedGame());
    GameState game;
    for (auto _ : state) {
        const SavedGameReading read = ReadSavedGame(text);
        if (!read.ok()) {
            state.SkipWithError(read.error.c_str());
            return;
        }
        RestoreGame(game, read.game);
        benchmark::DoNotOptimize(game);
    }
}
BENCHMARK(BM_ReadFullGame)->Unit(benchmark::kMillisecond)->Iterations(200);

}  // namespace
}  // namespace korv::bench

BENCHMARK_MAIN();

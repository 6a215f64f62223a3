// Time for CuePlayer::play to return while the device is running, with cues shaped like the game's.
#include "media/CuePlayer.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <vector>

#include "tests/media/WaveFixture.h"

namespace korv {
namespace {

// SDL_AUDIODRIVER / SDL_DISKAUDIOFILE from the environment win; by default a device that
// really pulls buffers in time, written to nowhere.
void UseQuietDevice() {
    setenv("SDL_AUDIODRIVER", "disk", 0);
    setenv("SDL_DISKAUDIOFILE", "/dev/null", 0);
}

void BM_PlayAlternatingCues(benchmark::State& state) {
    UseQuietDevice();
    const auto shortCue = test::MakeWave(1, 32000, 8, std::vector<std::uint8_t>(2931, 0x90));
    const auto longCue = test::MakeWave(1, 44100, 16, std::vector<std::uint8_t>(606172, 0x10));
    CuePlayer player({{"snd01", shortCue}, {"snd07", longCue}});
    if (!player.open()) {
        state.SkipWithError("no audio device");
        return;
    }
    bool first = true;
    for (auto _ : state) {
        player.play(first ? "snd01" : "SND07");
        first = !first;
    }
}
BENCHMARK(BM_PlayAlternatingCues);

}  // namespace
}  // namespace korv

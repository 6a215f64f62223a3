// Time for PlayCue to return with the embedded cues on an open device.
#include "media/PlayCue.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <thread>

namespace korv {
namespace {

// SDL_AUDIODRIVER / SDL_DISKAUDIOFILE from the environment win.
bool OpenQuietDevice() {
    setenv("SDL_AUDIODRIVER", "disk", 0);
    setenv("SDL_DISKAUDIOFILE", "/dev/null", 0);
    PrepareAudio();
    OpenAudio();
    for (int i = 0; i < 500 && !AudioReady(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return AudioReady();
}

void BM_PlayCue(benchmark::State& state) {
    if (!OpenQuietDevice()) {
        state.SkipWithError("no audio device");
        return;
    }
    const char* const cues[] = {"snd01", "snd02", "snd05", "snd07"};
    std::size_t next = 0;
    for (auto _ : state) {
        PlayCue(cues[next]);
        next = (next + 1) % 4;
    }
    StopAudio();
}
BENCHMARK(BM_PlayCue);

void BM_PlayCueWithoutDevice(benchmark::State& state) {
    for (auto _ : state) PlayCue("snd01");  // dropped, as before the device is open
}
BENCHMARK(BM_PlayCueWithoutDevice);

void BM_StartAudioUntilReady(benchmark::State& state) {
    for (auto _ : state) {
        if (!OpenQuietDevice()) {
            state.SkipWithError("no audio device");
            return;
        }
        StopAudio();
    }
}
BENCHMARK(BM_StartAudioUntilReady)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
}  // namespace korv

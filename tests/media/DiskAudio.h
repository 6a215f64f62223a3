// SDL's disk audio driver as a test device: what the player hands over ends up in a file.
#pragma once

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "tests/WaitBound.h"

namespace korv::test {

using Samples = std::vector<std::int16_t>;

// Takes effect at the next start of SDL audio.
inline void UseDiskAudio(const std::string& outputFile) {
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", outputFile.c_str(), 1);
}

// Every 16-bit sample written so far; the device may still be writing.
inline Samples WrittenSamples(const std::string& outputFile) {
    std::ifstream file(outputFile, std::ios::binary);
    const std::vector<char> raw{std::istreambuf_iterator<char>(file), {}};
    Samples all(raw.size() / 2);
    for (std::size_t i = 0; i < all.size(); ++i)
        all[i] = static_cast<std::int16_t>(static_cast<std::uint8_t>(raw[2 * i]) |
                                           static_cast<std::uint8_t>(raw[2 * i + 1]) << 8);
    return all;
}

// The samples written, less the silence before the first cue and after the last.
// Read it once the device is closed, when the file is complete.
inline Samples SoundedSamples(const std::string& outputFile) {
    const Samples all = WrittenSamples(outputFile);
    const auto first = std::find_if(all.begin(), all.end(), [](std::int16_t s) { return s != 0; });
    const auto last = std::find_if(all.rbegin(), all.rend(), [](std::int16_t s) { return s != 0; }).base();
    return first < last ? Samples(first, last) : Samples{};
}

// Whether the device has written sound and then a tenth of a second of silence (at its 44100 Hz, mono):
// the sound has ended, however late the device got to it.
inline bool SoundEnded(const std::string& outputFile) {
    const Samples all = WrittenSamples(outputFile);
    const auto last = std::find_if(all.rbegin(), all.rend(), [](std::int16_t s) { return s != 0; });
    return last != all.rend() && last - all.rbegin() >= 4410;
}

// Whether the device has written any sound yet.
inline bool SoundBegun(const std::string& outputFile) {
    const Samples all = WrittenSamples(outputFile);
    return std::any_of(all.begin(), all.end(), [](std::int16_t s) { return s != 0; });
}

// Polls `done` until it holds, or the wait bound has passed: the device keeps a sound card's pace, and a busy
// machine's threads run it late.
template <typename Done>
bool WaitFor(Done done) {
    constexpr int kPollMs = 10;
    for (int waited = 0; waited < kWaitBoundMs; waited += kPollMs) {
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(kPollMs));
    }
    return done();
}

}  // namespace korv::test

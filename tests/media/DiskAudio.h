// SDL's disk audio driver as a test device: what the player hands over ends up in a file.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace korv::test {

using Samples = std::vector<std::int16_t>;

// Takes effect at the next start of SDL audio.
inline void UseDiskAudio(const std::string& outputFile) {
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", outputFile.c_str(), 1);
}

// The 16-bit samples written, less the silence before the first cue and after the last.
// Read it once the device is closed, when the file is complete.
inline Samples SoundedSamples(const std::string& outputFile) {
    std::ifstream file(outputFile, std::ios::binary);
    const std::vector<char> raw{std::istreambuf_iterator<char>(file), {}};
    Samples all(raw.size() / 2);
    for (std::size_t i = 0; i < all.size(); ++i)
        all[i] = static_cast<std::int16_t>(static_cast<std::uint8_t>(raw[2 * i]) |
                                           static_cast<std::uint8_t>(raw[2 * i + 1]) << 8);
    const auto first = std::find_if(all.begin(), all.end(), [](std::int16_t s) { return s != 0; });
    const auto last = std::find_if(all.rbegin(), all.rend(), [](std::int16_t s) { return s != 0; }).base();
    return first < last ? Samples(first, last) : Samples{};
}

}  // namespace korv::test

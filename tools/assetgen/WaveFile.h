// Mono PCM RIFF WAVE files: a format chunk and a data chunk, nothing else.
#pragma once

#include <cstdint>
#include <vector>

namespace korv {

struct WaveFormat {
    std::uint32_t sampleRate;
    std::uint16_t bitsPerSample;  // 8 (unsigned samples) or 16 (signed)
};

// Samples in -1 … 1; values beyond are clamped. An odd-sized data chunk gets its pad byte.
std::vector<std::uint8_t> EncodeWave(const std::vector<double>& samples, WaveFormat format);

}  // namespace korv

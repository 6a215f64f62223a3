// Builds RIFF WAVE files in memory for the reader and player tests.
#pragma once

#include <cstdint>
#include <vector>

#include "tests/media/PutLittleEndian.h"

namespace korv::test {

// A well-formed PCM WAVE file: 44-byte header, the data, and a pad byte when the data is odd.
inline std::vector<std::uint8_t> MakeWave(std::uint16_t channels, std::uint32_t rate, std::uint16_t bits,
                                          const std::vector<std::uint8_t>& data) {
    const std::uint32_t blockAlign = channels * bits / 8u;
    std::vector<std::uint8_t> b(44 + data.size() + data.size() % 2, 0);
    const char* tags[] = {"RIFF", "WAVE", "fmt ", "data"};
    const std::size_t tagAt[] = {0, 8, 12, 36};
    for (int i = 0; i < 4; ++i)
        for (int c = 0; c < 4; ++c) b[tagAt[i] + c] = static_cast<std::uint8_t>(tags[i][c]);
    PutU32(b, 4, static_cast<std::uint32_t>(b.size() - 8));
    PutU32(b, 16, 16);
    PutU16(b, 20, 1);
    PutU16(b, 22, channels);
    PutU32(b, 24, rate);
    PutU32(b, 28, rate * blockAlign);
    PutU16(b, 32, blockAlign);
    PutU16(b, 34, bits);
    PutU32(b, 40, static_cast<std::uint32_t>(data.size()));
    for (std::size_t i = 0; i < data.size(); ++i) b[44 + i] = data[i];
    return b;
}

// Signed 16-bit samples as the little-endian bytes of a data chunk.
inline std::vector<std::uint8_t> S16Bytes(const std::vector<std::int16_t>& samples) {
    std::vector<std::uint8_t> bytes(samples.size() * 2);
    for (std::size_t i = 0; i < samples.size(); ++i) PutU16(bytes, 2 * i, static_cast<std::uint16_t>(samples[i]));
    return bytes;
}

}  // namespace korv::test

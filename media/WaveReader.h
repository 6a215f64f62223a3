// Reads a sound cue stored as a RIFF WAVE file of uncompressed PCM.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace korv {

// Far beyond any cue of the game (the longest lasts 8.2 s). A header claiming more is corrupt, and
// believing it would mean converting a few bytes at 1 Hz into gigabytes of device samples.
inline constexpr std::uint32_t kMaxCueSeconds = 60;
// The most SDL's converter takes; its channel count is one byte, so 257 would pass as mono.
inline constexpr std::uint16_t kMaxCueChannels = 8;
// Twice the highest rate any audio gear records at. SDL's resampler sizes its history by the
// rate's ratio to the device's in an int, which a rate of a billion overflows.
inline constexpr std::uint32_t kMaxCueRate = 384000;

struct WaveFormat {
    std::uint16_t channels = 0;
    std::uint32_t sampleRate = 0;       // frames per second
    std::uint16_t bitsPerSample = 0;    // 8 (unsigned) or 16 (signed, little-endian)
    std::uint16_t blockAlign = 0;       // bytes per frame
    std::uint32_t bytesPerSecond = 0;
};

struct WaveCue {
    WaveFormat format;
    std::span<const std::uint8_t> samples;  // the data chunk, inside the bytes given
    std::string error;                      // empty on success

    bool ok() const { return error.empty(); }
};

// Accepts exactly "RIFF" size "WAVE", a 16-byte "fmt " chunk with format tag 1, and one
// "data" chunk with its pad byte when odd, the RIFF size counting all of it, of at most
// kMaxCueSeconds, kMaxCueChannels and kMaxCueRate.
WaveCue ReadWave(std::span<const std::uint8_t> bytes);

}  // namespace korv

// RIFF WAVE parsing: every size is checked against the bytes given before it is trusted.
#include "media/WaveReader.h"

#include <cstddef>
#include <string>
#include <utility>

#include "media/LittleEndian.h"

namespace korv {
namespace {

constexpr std::size_t kChunkHeaderSize = 8;
constexpr std::size_t kFormatChunkSize = 16;
// The offset of the first sample: 12 bytes of "RIFF", size and "WAVE", the format chunk's 8-byte
// header and 16-byte body, then the data header, so 12 + 8 + 16 + 8 = 44. Checking for 44 bytes
// first keeps every fixed-offset read below in bounds.
constexpr std::size_t kDataStart = 12 + kChunkHeaderSize + kFormatChunkSize + kChunkHeaderSize;


// Returns the cue with an empty span and a default format, so only the error says what happened.
WaveCue Failure(std::string reason) {
    WaveCue cue;
    cue.error = "WAVE: " + std::move(reason);
    return cue;
}

}  // namespace

WaveCue ReadWave(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < kDataStart) return Failure("too short for its headers");
    if (TagAt(bytes, 0) != "RIFF" || TagAt(bytes, 8) != "WAVE") return Failure("not a RIFF WAVE file");
    // Done in 64 bits, so a size field of 0xFFFFFFFF plus 8 cannot wrap to 7 and pass the bound
    // check.
    const std::uint64_t riffEnd = std::uint64_t{U32(bytes, 4)} + 8;
    if (riffEnd > bytes.size()) return Failure("RIFF size beyond the bytes given");

    if (TagAt(bytes, 12) != "fmt " || U32(bytes, 16) != kFormatChunkSize) return Failure("no 16-byte format chunk");
    if (U16(bytes, 20) != 1) return Failure("not uncompressed PCM");
    WaveFormat f;
    f.channels = U16(bytes, 22);
    f.sampleRate = U32(bytes, 24);
    f.bytesPerSecond = U32(bytes, 28);
    f.blockAlign = U16(bytes, 32);
    f.bitsPerSample = U16(bytes, 34);
    if (f.channels == 0 || f.sampleRate == 0) return Failure("no channels or no sample rate");
    if (f.channels > kMaxCueChannels) return Failure("more than " + std::to_string(kMaxCueChannels) + " channels");
    if (f.sampleRate > kMaxCueRate) return Failure("more than " + std::to_string(kMaxCueRate) + " frames a second");
    if (f.bitsPerSample != 8 && f.bitsPerSample != 16) return Failure("neither 8 nor 16 bits per sample");
    // For stereo 16-bit at 44100 Hz, blockAlign must be 2 * 16 / 8 = 4 and the byte rate 176400.
    // Channels of at least 1 and 8 or 16 bits keep blockAlign at 1 or more, so the modulo below
    // never divides by zero.
    if (f.blockAlign != f.channels * f.bitsPerSample / 8 ||
        f.bytesPerSecond != std::uint64_t{f.sampleRate} * f.blockAlign)
        return Failure("block align or byte rate disagrees with the format");

    if (TagAt(bytes, 36) != "data") return Failure("no data chunk after the format chunk");
    const std::uint64_t dataSize = U32(bytes, 40);
    if (dataSize % f.blockAlign != 0) return Failure("data is not a whole number of frames");
    // The data chunk must end the file, pad byte included. For example, 45 bytes of mono 8-bit
    // data give 44 + 45 + 1 = 90, so the RIFF size field must read 82.
    if (kDataStart + dataSize + dataSize % 2 != riffEnd) return Failure("RIFF size disagrees with its chunks");
    // For mono at 22050 Hz, this allows at most 1323000 frames.
    if (dataSize / f.blockAlign > std::uint64_t{f.sampleRate} * kMaxCueSeconds)
        return Failure("lasts longer than " + std::to_string(kMaxCueSeconds) + " s");

    WaveCue cue;
    cue.format = f;
    // The span points into the caller's bytes, so those bytes must outlive the cue.
    cue.samples = bytes.subspan(kDataStart, static_cast<std::size_t>(dataSize));
    return cue;
}

}  // namespace korv

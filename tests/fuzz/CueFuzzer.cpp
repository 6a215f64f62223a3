// libFuzzer target: WAVE cues through ReadWave and the cue player's load.
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "media/WaveReader.h"
#include "tests/fuzz/FuzzTarget.h"

namespace {

constexpr std::size_t kHeaderSize = 44;

std::uint32_t GetU32(const std::uint8_t* at) { return at[0] | at[1] << 8 | at[2] << 16 | static_cast<std::uint32_t>(at[3]) << 24; }
std::uint16_t GetU16(const std::uint8_t* at) { return static_cast<std::uint16_t>(at[0] | at[1] << 8); }
void PutU32(std::uint8_t* at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) at[i] = static_cast<std::uint8_t>(v >> 8 * i);
}
void PutU16(std::uint8_t* at, std::uint16_t v) {
    at[0] = static_cast<std::uint8_t>(v);
    at[1] = static_cast<std::uint8_t>(v >> 8);
}

// Rewrites the fields that follow from others (block align, byte rate, chunk sizes, tags) so that
// the cue parses and its format reaches the converter. Leaves the bytes alone when no 32-bit byte
// rate fits the rate.
std::size_t MakeConsistent(std::uint8_t* data, std::size_t size) {
    std::uint16_t channels = GetU16(data + 22);
    const std::uint32_t rate = GetU32(data + 24);
    std::uint16_t bits = GetU16(data + 34);
    if (channels == 0) channels = 1;
    if (bits != 8 && bits != 16) bits = bits % 2 ? 8 : 16;
    const std::uint32_t blockAlign = channels * bits / 8u;
    const std::uint64_t byteRate = std::uint64_t{rate} * blockAlign;
    if (rate == 0 || blockAlign > 0xFFFF || byteRate > 0xFFFFFFFFu) return size;
    std::size_t dataSize = (size - kHeaderSize) / blockAlign * blockAlign;
    if (dataSize % 2 == 1 && kHeaderSize + dataSize + 1 > size) dataSize -= blockAlign;
    size = kHeaderSize + dataSize + dataSize % 2;

    std::memcpy(data, "RIFF", 4);
    PutU32(data + 4, static_cast<std::uint32_t>(size - 8));
    std::memcpy(data + 8, "WAVEfmt ", 8);
    PutU32(data + 16, 16);
    PutU16(data + 20, 1);
    PutU16(data + 22, channels);
    PutU32(data + 28, static_cast<std::uint32_t>(byteRate));
    PutU16(data + 32, static_cast<std::uint16_t>(blockAlign));
    PutU16(data + 34, bits);
    std::memcpy(data + 36, "data", 4);
    PutU32(data + 40, static_cast<std::uint32_t>(dataSize));
    return size;
}

// SDL converts the cues and is not instrumented, so how hard the converter is pushed gives
// libFuzzer no coverage. Each pair of magnitudes of sample rate and channel count, per sample
// width, counts as a feature instead, so that inputs spreading over the formats the converter
// sees are kept.
constexpr int kMagnitudes = 33;  // bit widths 0 ... 32
__attribute__((section("__libfuzzer_extra_counters"))) std::uint8_t formatKinds[kMagnitudes][kMagnitudes][2];

void CountFormatKind(std::span<const std::uint8_t> bytes) {
    const korv::WaveCue cue = korv::ReadWave(bytes);
    if (!cue.ok()) return;
    const korv::WaveFormat& f = cue.format;
    ++formatKinds[std::bit_width(f.sampleRate)][std::bit_width(f.channels)][f.bitsPerSample == 16];
}

}  // namespace

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

// A header field changed alone almost always breaks the checks that tie it to the others, so
// plain mutation seldom gets a new format through the reader. Every other mutant is made
// consistent again; the rest keep the reader's refusals covered.
extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned int seed) {
    size = LLVMFuzzerMutate(data, size, maxSize);
    return seed % 2 == 0 && size >= kHeaderSize ? MakeConsistent(data, size) : size;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CountFormatKind({data, size});
    return korv::fuzz::AbortOnFault(korv::fuzz::LoadCueInput({data, size}));
}

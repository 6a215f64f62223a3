// The seven cues: plain PCM WAVE files of the fixed formats and sizes, holding audible, unclipped sound.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "media/Assets.h"
#include "media/LittleEndian.h"

namespace korv {
namespace {

// One cue's expected format: sample rate, bits per sample (8 or 16), data chunk size and total
// file size.
struct CueCase {
    const char* name;
    std::uint32_t rate;
    std::uint32_t bits;
    std::uint32_t dataBytes;
    std::size_t fileBytes;
    bool tune;  // a piece of music that should sound all through, not a single stroke
};

// Each file size is the 44-byte header plus the data, plus one pad byte when the data size is odd:
// snd01 is 44 + 2931 + 1 = 2976, snd03 is 44 + 98200 = 98244.
const CueCase kCues[] = {
    {"sounds/snd01.wav", 32000, 8, 2931, 2976, false},     {"sounds/snd02.wav", 32000, 8, 1979, 2024, false},
    {"sounds/snd03.wav", 32000, 8, 98200, 98244, false},   {"sounds/snd04.wav", 32000, 8, 43355, 43400, false},
    {"sounds/snd05.wav", 32000, 8, 263908, 263952, true},  {"sounds/snd06.wav", 32000, 8, 39498, 39542, false},
    {"sounds/snd07.wav", 44100, 16, 606172, 606216, true},
};

// Walks the chunks after the 12-byte RIFF header and collects each 4-byte id. Each step skips the
// 8-byte chunk header, the body, and a pad byte when the size is odd.
std::vector<std::string> ChunkIds(std::span<const std::uint8_t> wav) {
    std::vector<std::string> ids;
    std::size_t at = 12;
    while (at + 8 <= wav.size()) {
        ids.emplace_back(TagAt(wav, at));
        const std::size_t size = U32(wav, at + 4);
        // For example, a data chunk of 2931 bytes advances 8 + 2931 + 1 = 2940.
        at += 8 + size + size % 2;
    }
    // A size that overshoots leaves at past the end of the file, and this check reports it.
    EXPECT_EQ(at, wav.size()) << "chunks must end exactly at the end of the file";
    return ids;
}

// Samples scaled to -1 … 1.
std::vector<double> Samples(std::span<const std::uint8_t> data, std::uint32_t bits) {
    // 8-bit PCM is unsigned and centred on 128, so 0 maps to -1 and 255 to about 0.99. 16-bit PCM
    // is signed little-endian, divided by 32768. A lone trailing byte in 16-bit data is dropped.
    std::vector<double> samples;
    if (bits == 8) {
        for (std::uint8_t b : data) {
            samples.push_back((b - 128) / 128.0);
        }
    } else {
        for (std::size_t i = 0; i + 1 < data.size(); i += 2) {
            samples.push_back(static_cast<std::int16_t>(U16(data, i)) / 32768.0);
        }
    }
    return samples;
}

TEST(WaveAssets, HaveTheFixedFormatsSizesAndOnlyTwoChunks) {
    for (const CueCase& cue : kCues) {
        SCOPED_TRACE(cue.name);
        const std::span<const std::uint8_t> wav = FindAsset(cue.name);
        // ASSERT, since every read below assumes this file's fixed 44-byte layout.
        ASSERT_EQ(wav.size(), cue.fileBytes);
        EXPECT_EQ(TagAt(wav, 0), "RIFF");
        // The RIFF size counts everything after its own first eight bytes.
        EXPECT_EQ(U32(wav, 4), cue.fileBytes - 8);
        EXPECT_EQ(TagAt(wav, 8), "WAVE");
        EXPECT_EQ(TagAt(wav, 12), "fmt ");
        EXPECT_EQ(U32(wav, 16), 16u);
        EXPECT_EQ(U16(wav, 20), 1u);  // PCM
        EXPECT_EQ(U16(wav, 22), 1u);  // mono
        EXPECT_EQ(U32(wav, 24), cue.rate);
        // For mono, the byte rate is rate × bits / 8; snd07 gives 44100 × 16 / 8 = 88200.
        EXPECT_EQ(U32(wav, 28), cue.rate * cue.bits / 8);
        EXPECT_EQ(U16(wav, 32), cue.bits / 8);
        EXPECT_EQ(U16(wav, 34), cue.bits);
        EXPECT_EQ(TagAt(wav, 36), "data");
        EXPECT_EQ(U32(wav, 40), cue.dataBytes);
        // An odd-sized data chunk is followed by a zero pad byte, which is the last byte of the
        // file.
        if (cue.dataBytes % 2 == 1) {
            EXPECT_EQ(wav.back(), 0) << "pad byte";
        }
        EXPECT_EQ(ChunkIds(wav), (std::vector<std::string>{"fmt ", "data"}));
    }
}

TEST(WaveAssets, SoundClearlyWithoutClippingAndStartAndEndQuietly) {
    for (const CueCase& cue : kCues) {
        SCOPED_TRACE(cue.name);
        const std::span<const std::uint8_t> wav = FindAsset(cue.name);
        ASSERT_EQ(wav.size(), cue.fileBytes);
        // The data begins at byte 44, and the pad byte is left out.
        const std::vector<double> samples = Samples(wav.subspan(44, cue.dataBytes), cue.bits);
        double peak = 0;
        for (double s : samples) {
            peak = std::max(peak, std::abs(s));
        }
        // The peak must be above 0.3 to be clearly audible and below 0.98 to stay short of full
        // scale. The first and last samples must be near silence.
        EXPECT_GT(peak, 0.3);
        EXPECT_LT(peak, 0.98);
        EXPECT_LT(std::abs(samples.front()), 0.02);
        EXPECT_LT(std::abs(samples.back()), 0.02);
        if (cue.tune) {
            // Every second but the last, where the final chord dies away, carries sound.
            const std::size_t second = cue.rate;
            // Steps through whole one-second windows, but only while two seconds remain, so the
            // last second and any tail go unchecked. snd05 has 263908 samples at 32000 per second,
            // so windows start at 0 through 192000, seven in all.
            for (std::size_t start = 0; start + 2 * second <= samples.size(); start += second) {
                double energy = 0;
                for (std::size_t i = start; i < start + second; ++i) {
                    energy += samples[i] * samples[i];
                }
                // The RMS level of each checked second must exceed 0.03.
                EXPECT_GT(std::sqrt(energy / second), 0.03) << "second starting at sample " << start;
            }
        }
    }
}

}  // namespace
}  // namespace korv

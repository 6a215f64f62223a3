// WaveReader: accepted formats, and every malformed header or size refused.
#include "media/WaveReader.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "tests/media/PutLittleEndian.h"
#include "tests/media/WaveFixture.h"

namespace korv {
namespace {

using test::MakeWave;
using test::PutU16;
using test::PutU32;
using Bytes = std::vector<std::uint8_t>;

// Each case checks the reported fields and that the samples are the data chunk without its pad
// byte, left in place in the caller's buffer.
TEST(WaveReader, ReadsFormatAndSamplesInPlace) {
    struct Case {
        std::uint16_t channels;
        std::uint32_t rate;
        std::uint16_t bits;
        Bytes data;
    };
    // The first case has 5 data bytes, so its file is 44 + 5 + 1 = 50 bytes, and the pad byte must
    // stay out of the samples.
    const Case cases[] = {
        {1, 32000, 8, {0x80, 0x90, 0xA0, 0xB0, 0xC0}},  // odd: pad byte follows
        {1, 44100, 16, {1, 2, 3, 4, 5, 6}},
        {2, 22050, 16, {1, 2, 3, 4, 5, 6, 7, 8}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.channels << " ch " << c.bits << " bit");
        const Bytes file = MakeWave(c.channels, c.rate, c.bits, c.data);
        const WaveCue cue = ReadWave(file);
        ASSERT_TRUE(cue.ok()) << cue.error;
        EXPECT_EQ(cue.format.channels, c.channels);
        EXPECT_EQ(cue.format.sampleRate, c.rate);
        EXPECT_EQ(cue.format.bitsPerSample, c.bits);
        // For 2 channels of 16 bits, blockAlign is 2 * 16 / 8 = 4 and bytesPerSecond 22050 * 4 =
        // 88200.
        EXPECT_EQ(cue.format.blockAlign, c.channels * c.bits / 8);
        EXPECT_EQ(cue.format.bytesPerSecond, c.rate * c.channels * c.bits / 8);
        // The samples point into file itself, so file must outlive cue.
        EXPECT_EQ(cue.samples.data(), file.data() + 44);
        EXPECT_EQ(Bytes(cue.samples.begin(), cue.samples.end()), c.data);
    }
}

TEST(WaveReader, RefusesMalformedFiles) {
    // Its RIFF size is 48 - 8 = 40, and its byte rate is 32000 because one frame is one byte.
    const Bytes good = MakeWave(1, 32000, 8, {1, 2, 3});  // 3 data bytes + pad: 48 bytes
    struct Case {
        const char* what;
        std::function<void(Bytes&)> spoil;
    };
    // Several cases keep the buffer whole and break only a size: a RIFF size of 42 claims 50 bytes
    // of 48, 39 leaves the pad byte outside the RIFF chunk, and a data size of 5 ends at byte 49,
    // past the RIFF chunk.
    const Case cases[] = {
        {"RIFF tag", [](Bytes& b) { b[0] = 'X'; }},
        {"WAVE tag", [](Bytes& b) { b[11] = 'X'; }},
        {"fmt tag", [](Bytes& b) { b[14] = 'X'; }},
        {"fmt size 18", [](Bytes& b) { PutU32(b, 16, 18); }},
        {"format tag 3 (float)", [](Bytes& b) { PutU16(b, 20, 3); }},
        {"no channels", [](Bytes& b) { PutU16(b, 22, 0); }},
        {"no sample rate", [](Bytes& b) { PutU32(b, 24, 0); PutU32(b, 28, 0); }},
        {"12 bits", [](Bytes& b) { PutU16(b, 34, 12); }},
        {"block align", [](Bytes& b) { PutU16(b, 32, 2); }},
        {"byte rate", [](Bytes& b) { PutU32(b, 28, 32001); }},
        {"data tag", [](Bytes& b) { b[36] = 'L'; }},
        {"data beyond RIFF", [](Bytes& b) { PutU32(b, 40, 5); }},
        {"data far beyond the buffer", [](Bytes& b) { PutU32(b, 40, 0xFFFFFFF0u); }},
        {"RIFF beyond the buffer", [](Bytes& b) { PutU32(b, 4, 42); }},
        {"RIFF size without the pad byte", [](Bytes& b) { PutU32(b, 4, 39); }},
        {"pad byte missing", [](Bytes& b) { b.pop_back(); PutU32(b, 4, 39); }},
        {"chunk after data", [](Bytes& b) {
             // An empty LIST chunk goes after the pad, and the RIFF size grows to cover it, so the
             // only fault left is a chunk after data.
             b.insert(b.end(), {'L', 'I', 'S', 'T', 0, 0, 0, 0});
             PutU32(b, 4, static_cast<std::uint32_t>(b.size() - 8));
         }},
    };
    for (const Case& c : cases) {
        // A fresh copy for each case, so each file carries one fault only.
        Bytes file = good;
        c.spoil(file);
        const WaveCue cue = ReadWave(file);
        EXPECT_FALSE(cue.ok()) << c.what;
        EXPECT_TRUE(cue.samples.empty()) << c.what;
    }

    // Four data bytes keep this buffer at 48 bytes; a data size of 3 with RIFF size 40 still
    // accounts for the pad, so only the one and a half 16-bit frames are wrong.
    Bytes halfFrame = MakeWave(1, 44100, 16, {1, 2, 3, 4});
    PutU32(halfFrame, 40, 3);
    PutU32(halfFrame, 4, 40);
    EXPECT_FALSE(ReadWave(halfFrame).ok()) << "odd byte count of 16-bit frames";
}

TEST(WaveReader, RefusesCuesLongerThanTheLimit) {
    // At 1 Hz each frame is a second; frames, not bytes, are what count.
    for (const std::uint16_t channels : {1, 2})
        for (const std::uint16_t bits : {8, 16}) {
            SCOPED_TRACE(testing::Message() << channels << " ch " << bits << " bit");
            const std::size_t frameBytes = channels * bits / 8u;
            // At 1 Hz, kMaxCueSeconds frames pass and one frame more fails; with 2 channels of 16
            // bits a frame is 4 bytes.
            EXPECT_TRUE(ReadWave(MakeWave(channels, 1, bits, Bytes(kMaxCueSeconds * frameBytes, 0x80))).ok());
            EXPECT_FALSE(ReadWave(MakeWave(channels, 1, bits, Bytes((kMaxCueSeconds + 1) * frameBytes, 0x80))).ok());
        }
}

TEST(WaveReader, RefusesMoreChannelsThanTheConverterTakes) {
    // 257 channels would wrap to 1 in the converter's byte and outlast the time limit 257-fold.
    EXPECT_TRUE(ReadWave(MakeWave(kMaxCueChannels, 1, 16, Bytes(kMaxCueChannels * 2u * 17, 0))).ok());
    // The data is 17 whole frames on both sides of the limit, so only the channel count decides.
    EXPECT_FALSE(ReadWave(MakeWave(kMaxCueChannels + 1, 1, 16, Bytes((kMaxCueChannels + 1) * 2u * 17, 0))).ok());
    EXPECT_FALSE(ReadWave(MakeWave(257, 1, 16, Bytes(257 * 2u * 17, 0))).ok());
}

TEST(WaveReader, RefusesRatesBeyondAnyRecording) {
    EXPECT_TRUE(ReadWave(MakeWave(1, kMaxCueRate, 8, Bytes(64, 0x80))).ok());
    EXPECT_FALSE(ReadWave(MakeWave(1, kMaxCueRate + 1, 8, Bytes(64, 0x80))).ok());
    EXPECT_FALSE(ReadWave(MakeWave(1, 1230110726, 8, Bytes(2, 0x80))).ok());  // found by fuzzing
}

TEST(WaveReader, RefusesEveryTruncation) {
    const Bytes file = MakeWave(1, 32000, 8, {1, 2, 3, 4, 5});
    // The file is 50 bytes; every shorter prefix is refused, from the empty one to the one that
    // lacks only the pad byte.
    for (std::size_t length = 0; length < file.size(); ++length)
        EXPECT_FALSE(ReadWave(std::span(file).first(length)).ok()) << length << " bytes";
}

}  // namespace
}  // namespace korv

// The embedded cues as the player takes them: all seven, each parsing to its recorded format.
#include "media/EmbeddedCues.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "media/WaveReader.h"

namespace korv {
namespace {

// What one cue must parse to: sample rate, bits per sample, the size of the parsed sample data,
// and the size of the whole embedded file.
struct Recording {
    std::uint32_t sampleRate;
    std::uint16_t bits;
    std::size_t dataBytes;
    std::size_t fileBytes;
};

// Figures for all seven embedded cues. The test requires the embedded set to match these names
// exactly, so adding or removing a cue means changing this table.
const std::map<std::string, Recording> kRecordings = {
    {"snd01", {32000, 8, 2931, 2976}},   {"snd02", {32000, 8, 1979, 2024}},   {"snd03", {32000, 8, 98200, 98244}},
    {"snd04", {32000, 8, 43355, 43400}}, {"snd05", {32000, 8, 263908, 263952}}, {"snd06", {32000, 8, 39498, 39542}},
    {"snd07", {44100, 16, 606172, 606216}},
};

// Parses every cue into found, then compares key sets both ways. The size check catches an extra
// cue and the contains check catches a missing one. Every cue must also be mono.
TEST(EmbeddedCues, EveryCueParsesToItsRecordedFormat) {
    const std::vector<CueSource> cues = EmbeddedCues();
    std::map<std::string, Recording> found;
    for (const CueSource& cue : cues) {
        SCOPED_TRACE(cue.name);
        const WaveCue wave = ReadWave(cue.wave);
        ASSERT_TRUE(wave.ok()) << wave.error;
        // dataBytes is taken from the parsed samples' size and fileBytes from the embedded buffer,
        // so a change to either the data or the header shows.
        found[cue.name] = {wave.format.sampleRate, wave.format.bitsPerSample, wave.samples.size(), cue.wave.size()};
        EXPECT_EQ(wave.format.channels, 1);
    }
    ASSERT_EQ(found.size(), kRecordings.size());
    for (const auto& [name, recording] : kRecordings) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(found.contains(name));
        const Recording& got = found[name];
        EXPECT_EQ(got.sampleRate, recording.sampleRate);
        EXPECT_EQ(got.bits, recording.bits);
        EXPECT_EQ(got.dataBytes, recording.dataBytes);
        EXPECT_EQ(got.fileBytes, recording.fileBytes);
    }
}

}  // namespace
}  // namespace korv

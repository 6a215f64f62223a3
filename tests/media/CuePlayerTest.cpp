// CuePlayer through SDL's disk audio driver: what reaches the device, sample for sample.
#include "media/CuePlayer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "tests/media/DiskAudio.h"
#include "tests/media/WaveFixture.h"
#include "tests/ScratchFolder.h"

namespace korv {
namespace {

using test::Samples;

// At the device's own format (16-bit mono 44100 Hz) a cue reaches the device unchanged, and
// the two ramps show at every sample which cue is sounding and how far it has got.
Samples Ramp(int length, int step) {
    Samples s(static_cast<std::size_t>(length));
    for (int i = 0; i < length; ++i) s[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(step * (i + 1));
    return s;
}
const Samples kCueA = Ramp(22050, 1);  // 0.5 s, rising from 1
const Samples kCueB = Ramp(4410, -1);  // 0.1 s, falling from -1

Samples Concat(const Samples& a, const Samples& b) {
    Samples all = a;
    all.insert(all.end(), b.begin(), b.end());
    return all;
}

class CuePlayerOnDisk : public testing::Test {
protected:
    CuePlayerOnDisk()
        : output_(test::ScratchPath(std::string(testing::UnitTest::GetInstance()->current_test_info()->name()) + ".raw")),
          waveA_(test::MakeWave(1, 44100, 16, test::S16Bytes(kCueA))),
          waveB_(test::MakeWave(1, 44100, 16, test::S16Bytes(kCueB))) {
        test::UseDiskAudio(output_);
    }
    ~CuePlayerOnDisk() override { std::remove(output_.c_str()); }

    std::vector<CueSource> sources() const { return {{"cuea", waveA_}, {"cueb", waveB_}}; }

    // Until the player has handed over its last sample and the device has written it.
    void waitUntilSilent(CuePlayer& player) const {
        EXPECT_TRUE(test::WaitFor([&] { return !player.sounding(); }));
        EXPECT_TRUE(test::WaitFor([this] { return test::SoundEnded(output_); }));
    }

    // Until the device has written the first of the sound.
    void waitUntilHeard() const { ASSERT_TRUE(test::WaitFor([this] { return test::SoundBegun(output_); })); }

    Samples sounded(CuePlayer& player) const {
        player.close();
        return test::SoundedSamples(output_);
    }

    std::string output_;
    std::vector<std::uint8_t> waveA_, waveB_;
};

TEST_F(CuePlayerOnDisk, PlaysACueFoundInAnyCaseToItsEnd) {
    CuePlayer player(sources());
    ASSERT_TRUE(player.open());
    player.play("CueA");
    EXPECT_TRUE(player.sounding());
    waitUntilSilent(player);
    EXPECT_EQ(sounded(player), kCueA);
}

TEST_F(CuePlayerOnDisk, RequestMadeWhileOpeningStartsOnceTheDeviceIsOpen) {
    // The program opens the device on a thread while the first paint already asks for a cue.
    CuePlayer player(sources());
    player.play("cueb");
    player.play("nosuch");
    player.play("CUEA");  // only the latest known request waits
    EXPECT_FALSE(player.sounding());
    ASSERT_TRUE(player.open());
    EXPECT_TRUE(player.sounding());
    waitUntilSilent(player);
    EXPECT_EQ(sounded(player), kCueA);
}

TEST_F(CuePlayerOnDisk, NewCueCutsTheSoundingOneAtOnce) {
    CuePlayer player(sources());
    ASSERT_TRUE(player.open());
    player.play("cuea");
    waitUntilHeard();
    player.play("cueb");
    waitUntilSilent(player);

    const Samples out = sounded(player);
    const auto cut = std::find_if(out.begin(), out.end(), [](std::int16_t s) { return s < 0; });
    const auto heardOfA = static_cast<std::size_t>(cut - out.begin());
    EXPECT_GT(heardOfA, 0u);
    EXPECT_LT(heardOfA, kCueA.size());
    EXPECT_EQ(out, Concat(Samples(kCueA.begin(), kCueA.begin() + static_cast<std::ptrdiff_t>(heardOfA)), kCueB));
}

TEST_F(CuePlayerOnDisk, SameCueAgainRestartsIt) {
    CuePlayer player(sources());
    ASSERT_TRUE(player.open());
    player.play("cuea");
    waitUntilHeard();
    player.play("cuea");
    waitUntilSilent(player);

    const Samples out = sounded(player);
    const auto restart = std::find(out.begin() + 1, out.end(), kCueA.front());
    const auto heardBefore = static_cast<std::size_t>(restart - out.begin());
    EXPECT_LT(heardBefore, kCueA.size());
    EXPECT_EQ(out, Concat(Samples(kCueA.begin(), kCueA.begin() + static_cast<std::ptrdiff_t>(heardBefore)), kCueA));
}

TEST_F(CuePlayerOnDisk, UnknownNamePlaysNothingAndCutsNothing) {
    CuePlayer player(sources());
    ASSERT_TRUE(player.open());
    player.play("nosuch");
    EXPECT_FALSE(player.sounding());
    player.play("cuea");
    waitUntilHeard();
    player.play("cue");
    waitUntilSilent(player);
    EXPECT_EQ(sounded(player), kCueA);
}

struct ConversionCase {
    std::uint16_t channels;
    std::uint32_t rate;
    std::uint16_t bits;
};

// 0.1 s of a constant level half way up (16384 at 16 bits): converted as it sounds, every cue
// keeps its whole length at the device's 44100 Hz, the resampler's last frames included.
TEST_F(CuePlayerOnDisk, ConvertsOtherFormatsToTheDeviceWholly) {
    const ConversionCase cases[] = {{1, 32000, 8}, {1, 8000, 8}, {2, 22050, 16}, {1, 96000, 16}};
    for (const ConversionCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.channels << " channels, " << c.rate << " Hz, " << c.bits << " bits");
        const std::size_t samples = std::size_t{c.rate} / 10 * c.channels;
        const std::vector<std::uint8_t> data =
            c.bits == 8 ? std::vector<std::uint8_t>(samples, 0xC0) : test::S16Bytes(Samples(samples, 16384));
        const std::vector<std::uint8_t> wave = test::MakeWave(c.channels, c.rate, c.bits, data);
        CuePlayer player({{"level", wave}});
        ASSERT_TRUE(player.open());
        player.play("level");
        waitUntilSilent(player);

        const Samples out = sounded(player);
        EXPECT_NEAR(static_cast<double>(out.size()), 4410.0, 64.0);
        for (std::size_t i = out.size() / 10; i < out.size() * 9 / 10; ++i) ASSERT_NEAR(out[i], 16384, 160) << i;
        std::remove(output_.c_str());
    }
}

TEST_F(CuePlayerOnDisk, LogsACueThatDoesNotParseOnceAtItsFirstStartAndNeverSoundsIt) {
    const std::vector<std::uint8_t> cut(waveB_.begin(), waveB_.end() - 2);
    CuePlayer player({{"cuea", waveA_}, {"broken", cut}});
    testing::internal::CaptureStderr();
    ASSERT_TRUE(player.open());
    const std::string opened = testing::internal::GetCapturedStderr();  // the disk driver adds its own lines
    EXPECT_EQ(opened.find("cue "), std::string::npos) << "no cue is read before it is played: " << opened;

    testing::internal::CaptureStderr();
    player.play("broken");
    EXPECT_FALSE(player.sounding());
    player.play("BROKEN");
    const std::string log = testing::internal::GetCapturedStderr();
    const auto first = log.find("cue ");
    EXPECT_NE(log.find("cue broken: "), std::string::npos) << log;
    EXPECT_EQ(log.find("cue ", first + 1), std::string::npos) << "logged once: " << log;
    player.play("cuea");
    EXPECT_TRUE(player.sounding());
}

TEST_F(CuePlayerOnDisk, LeavesTheProcessSignalHandlersAlone) {
    CuePlayer player(sources());
    ASSERT_TRUE(player.open());
    for (const int signal : {SIGINT, SIGTERM}) {
        struct sigaction action {};
        sigaction(signal, nullptr, &action);
        EXPECT_EQ(action.sa_handler, SIG_DFL) << "signal " << signal;
    }
}

TEST(CuePlayerWithoutDevice, DropsEveryRequestSilently) {
    setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
    const std::vector<std::uint8_t> wave = test::MakeWave(1, 44100, 16, test::S16Bytes(kCueA));
    CuePlayer player({{"cuea", wave}});
    testing::internal::CaptureStderr();
    EXPECT_FALSE(player.open());
    player.play("cuea");
    EXPECT_FALSE(player.sounding());
    player.close();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

}  // namespace
}  // namespace korv

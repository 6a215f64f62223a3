// PlayCue: stand-in back ends, the embedded cues through SDL, and quiet failure without a device.
#include "media/PlayCue.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "tests/media/DiskAudio.h"
#include "tests/RecordingCues.h"
#include "tests/ScratchFolder.h"

namespace korv {
namespace {

using namespace std::chrono_literals;

TEST(PlayCue, GoesToTheInstalledStandInUntilItIsRemoved) {
    test::RecordingCues recorder;
    SetCueBackend(&recorder);
    PlayCue("snd05");
    PlayCue("SND01");
    SetCueBackend(nullptr);
    PlayCue("snd02");  // to SDL, which is not started: dropped
    EXPECT_EQ(recorder.asked, (std::vector<std::string>{"snd05", "SND01"}));
}

TEST(PlayCue, SoundsAnEmbeddedCueNamedInAnyCase) {
    const std::string output = test::ScratchPath("play_cue.raw");
    test::UseDiskAudio(output);
    PrepareAudio();
    OpenAudio();
    ASSERT_TRUE(test::WaitFor(AudioReady));
    PlayCue("SND02");
    ASSERT_TRUE(test::WaitFor([&] { return test::SoundEnded(output); }));
    StopAudio();
    EXPECT_FALSE(AudioReady());

    // snd02, the shortest cue, is 1979 frames at 32000 Hz: at most 2728 at the device's 44100.
    const test::Samples sounded = test::SoundedSamples(output);
    std::remove(output.c_str());
    EXPECT_GT(sounded.size(), 0u);
    EXPECT_LE(sounded.size(), 2728u);
}

// The program's start: the cue of the first paint comes after PrepareAudio, the device opens later.
TEST(PlayCue, ACueHeldBeforeTheDeviceIsLookedForSoundsOnceItOpens) {
    const std::string output = test::ScratchPath("play_cue_held.raw");
    test::UseDiskAudio(output);
    PrepareAudio();
    PlayCue("snd02");
    std::this_thread::sleep_for(100ms);
    EXPECT_FALSE(AudioReady());  // nothing is looked for before OpenAudio
    OpenAudio();
    ASSERT_TRUE(test::WaitFor(AudioReady));
    ASSERT_TRUE(test::WaitFor([&] { return test::SoundEnded(output); }));
    StopAudio();

    const test::Samples sounded = test::SoundedSamples(output);
    std::remove(output.c_str());
    EXPECT_GT(sounded.size(), 0u);
    EXPECT_LE(sounded.size(), 2728u);  // once
}

TEST(PlayCue, AStartNeverOpenedStopsAtOnce) {
    setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
    PrepareAudio();
    PlayCue("snd01");
    EXPECT_TRUE(StopAudio());  // nothing to wait for, and nothing left behind
    EXPECT_FALSE(AudioReady());
}

TEST(PlayCue, WithoutAnAudioDeviceReturnsQuietly) {
    setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
    testing::internal::CaptureStderr();
    PlayCue("snd01");  // before the start
    PrepareAudio();
    OpenAudio();
    PlayCue("snd01");  // while the device is being looked for
    StopAudio();
    PrepareAudio();
    OpenAudio();
    StopAudio();
    PlayCue("snd07");
    EXPECT_FALSE(AudioReady());
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

}  // namespace
}  // namespace korv

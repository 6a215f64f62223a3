// Fuzz target bodies: run one input through a reader and check that its result is self-consistent.
#include "tests/fuzz/FuzzEntries.h"

#include <SDL.h>

#include <cstdlib>

#include "media/BmpDecoder.h"
#include "media/CuePlayer.h"
#include "media/JpegDecoder.h"
#include "media/WaveReader.h"
#include "tests/fuzz/SteppedAudio.h"

namespace korv::fuzz {
namespace {

std::string PictureFault(const DecodedPicture& picture) {
    const RgbImage& image = picture.image;
    if (!picture.ok()) return image.empty() && image.rgb.empty() ? "" : "refused, yet an image is left";
    if (image.width < 1 || image.height < 1 || image.width > kMaxPictureSide || image.height > kMaxPictureSide)
        return "accepted with a size out of range";
    if (image.rgb.size() != static_cast<std::size_t>(image.width) * image.height * 3)
        return "pixel bytes disagree with width * height * 3";
    return "";
}

Outcome Judge(const DecodedPicture& picture) { return {picture.ok(), picture.error, PictureFault(picture)}; }

std::string WaveFault(const WaveCue& cue, std::span<const std::uint8_t> bytes) {
    if (!cue.ok()) return cue.samples.empty() ? "" : "refused, yet samples are left";
    const WaveFormat& f = cue.format;
    if (f.channels == 0 || f.sampleRate == 0 || (f.bitsPerSample != 8 && f.bitsPerSample != 16))
        return "accepted a format that cannot be played";
    if (f.blockAlign != f.channels * f.bitsPerSample / 8 || cue.samples.size() % f.blockAlign != 0)
        return "samples are not whole frames";
    if (cue.samples.data() < bytes.data() || cue.samples.data() + cue.samples.size() > bytes.data() + bytes.size())
        return "samples lie outside the file";
    return "";
}

// SDL's audio stays started, so that each player's open and close only count SDL's audio users
// up and down. The disk driver starts without sound hardware or a sound server; no device of it is opened.
void StartSdlAudio() {
    static const bool started = [] {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        return SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    }();
    (void)started;
}

// Enough for a short cue to sound to its end (about 0.2 s at the device), few enough that a long
// one costs an input little.
constexpr std::size_t kMostBuffers = 16;
// No cue is recorded at fewer frames a second than the telephone's. Below that SDL's resampler
// takes time inversely proportional to the rate (about a second for the first buffer of a 1 Hz
// cue under the sanitizers), which would hold the fuzzer up on cues of no use: these are started,
// but not sounded.
constexpr std::uint32_t kLowestSoundedRate = 8000;

// The cue's length at the device, rounded as SDL rounds a whole conversion.
std::size_t DeviceLength(const WaveCue& wave) {
    const std::uint64_t frames = wave.samples.size() / wave.format.blockAlign;
    return static_cast<std::size_t>(frames * static_cast<std::uint64_t>(DeviceRate()) / wave.format.sampleRate) *
           DeviceFrameBytes();
}

// Runs the device a buffer at a time: the cue must sound for its whole length, then end.
std::string SoundingFault(CuePlayer& player, const WaveCue& wave) {
    // The buffer that the cue no longer fills ends it, an empty one when its length is whole buffers.
    const std::size_t endsIn = DeviceLength(wave) / DeviceBufferBytes() + 1;
    for (std::size_t step = 1; step <= kMostBuffers; ++step) {
        StepDevice();
        if (player.sounding()) continue;
        if (step < endsIn) return "the cue ended before its length";
        return step == endsIn ? "" : "the cue sounded past its length";
    }
    return endsIn <= kMostBuffers ? "the cue sounded past its length" : "";
}

}  // namespace

Outcome DecodeJpegInput(std::span<const std::uint8_t> bytes) { return Judge(DecodeJpeg(bytes)); }

Outcome DecodeBmpInput(std::span<const std::uint8_t> bytes) { return Judge(DecodeBmp(bytes)); }

Outcome LoadCueInput(std::span<const std::uint8_t> bytes) {
    const WaveCue wave = ReadWave(bytes);
    if (std::string fault = WaveFault(wave, bytes); !fault.empty() || !wave.ok()) return {false, wave.error, fault};

    StartSdlAudio();
    CuePlayer player({{"cue", bytes}}, SteppedAudio());
    if (!player.open()) return {false, "", "the device did not open"};
    player.play("CUE");
    const bool sounding = player.sounding();
    const std::string fault =
        sounding && wave.format.sampleRate >= kLowestSoundedRate ? SoundingFault(player, wave) : "";
    player.close();
    // A misused device explains whatever else went wrong.
    const std::string misuse = TakeDeviceMisuse();
    return {sounding, "", misuse.empty() ? fault : misuse};
}

}  // namespace korv::fuzz

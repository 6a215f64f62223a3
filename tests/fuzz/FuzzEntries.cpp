// Fuzz target bodies: run one input through a reader and check that its result is self-consistent.
#include "tests/fuzz/FuzzEntries.h"

#include <SDL.h>

#include <cstdlib>

#include "media/BmpDecoder.h"
#include "media/CuePlayer.h"
#include "media/JpegDecoder.h"
#include "media/WaveReader.h"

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

void Mute(void*, int, SDL_LogPriority, const char*) {}

// The disk driver needs no sound hardware. 2 ms a buffer keeps its thread from spinning, lets a
// close wait little, and still takes each seed several milliseconds to play. Muted, because the
// driver announces itself at every open. Audio stays started, so that each player's open and
// close only count SDL's audio users up and down.
void UseSilentDevice() {
    static const bool started = [] {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", "/dev/null", 1);
        setenv("SDL_DISKAUDIODELAY", "2", 1);
        SDL_LogSetOutputFunction(Mute, nullptr);
        return SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    }();
    (void)started;
}

}  // namespace

Outcome DecodeJpegInput(std::span<const std::uint8_t> bytes) { return Judge(DecodeJpeg(bytes)); }

Outcome DecodeBmpInput(std::span<const std::uint8_t> bytes) { return Judge(DecodeBmp(bytes)); }

Outcome LoadCueInput(std::span<const std::uint8_t> bytes) {
    const WaveCue wave = ReadWave(bytes);
    if (std::string fault = WaveFault(wave, bytes); !fault.empty() || !wave.ok()) return {false, wave.error, fault};

    UseSilentDevice();
    CuePlayer player({{"cue", bytes}});
    if (!player.open()) return {false, "", "the disk audio device did not open"};
    player.play("CUE");
    const bool sounding = player.sounding();
    player.close();
    return {sounding, "", ""};
}

}  // namespace korv::fuzz

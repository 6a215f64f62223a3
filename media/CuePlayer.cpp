// Cue playback on SDL audio: cues are converted once to the device format and swapped in O(1).
#include "media/CuePlayer.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <utility>

#include "media/SdlAudio.h"
#include "media/WaveReader.h"

namespace korv {
namespace {

// The device format is fixed, so every cue is converted once up front and the callback only
// copies. 44100 Hz leaves the longest cue (snd07) unconverted; 512 frames keep latency near 12 ms.
constexpr int kDeviceRate = 44100;
constexpr SDL_AudioFormat kDeviceFormat = AUDIO_S16SYS;
constexpr Uint8 kDeviceChannels = 1;
constexpr Uint16 kDeviceFrames = 512;
constexpr Uint8 kSilence = 0;  // of signed 16-bit samples

char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameName(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) { return AsciiLower(x) == AsciiLower(y); });
}

// SDL_AudioCVT rather than SDL_AudioStream: the stream's flush drops the resampler's last
// few milliseconds, which would shorten every cue that needs resampling.
bool Convert(const SdlAudio& sdl, const WaveCue& wave, std::vector<std::uint8_t>& out) {
    const SDL_AudioFormat from = wave.format.bitsPerSample == 8 ? AUDIO_U8 : AUDIO_S16LSB;
    SDL_AudioCVT cvt;
    if (sdl.BuildAudioCVT(&cvt, from, static_cast<Uint8>(wave.format.channels), static_cast<int>(wave.format.sampleRate),
                          kDeviceFormat, kDeviceChannels, kDeviceRate) < 0)
        return false;
    out.assign(wave.samples.begin(), wave.samples.end());
    if (cvt.needed == 0 || out.empty()) return true;
    out.resize(out.size() * static_cast<std::size_t>(cvt.len_mult));
    cvt.buf = out.data();
    cvt.len = static_cast<int>(wave.samples.size());
    if (sdl.ConvertAudio(&cvt) != 0) return false;
    out.resize(static_cast<std::size_t>(cvt.len_cvt));
    out.shrink_to_fit();
    return true;
}

}  // namespace

CuePlayer::CuePlayer(std::vector<CueSource> sources) : sources_(std::move(sources)) {}

CuePlayer::~CuePlayer() { close(); }

bool CuePlayer::open() {
    if (audioStarted_) return ready();
    sdl_ = LoadSdlAudio();
    if (sdl_ == nullptr) return false;
    // SDL would otherwise catch SIGINT and SIGTERM and turn them into quit events nobody reads.
    sdl_->SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (sdl_->InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    audioStarted_ = true;

    SDL_AudioSpec wanted{};
    wanted.freq = kDeviceRate;
    wanted.format = kDeviceFormat;
    wanted.channels = kDeviceChannels;
    wanted.samples = kDeviceFrames;
    wanted.callback = &CuePlayer::fill;
    wanted.userdata = this;
    device_ = sdl_->OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (device_ == 0) {
        close();
        return false;
    }
    convertCues();
    int held = -1;
    {
        const std::lock_guard lock(opening_);
        ready_.store(true, std::memory_order_release);
        std::swap(held, heldSource_);
    }
    if (held >= 0) start(sources_[static_cast<std::size_t>(held)].name);
    sdl_->PauseAudioDevice(device_, 0);
    return true;
}

void CuePlayer::convertCues() {
    for (const CueSource& source : sources_) {
        const WaveCue wave = ReadWave(source.wave);
        Cue cue{source.name, {}};
        if (!wave.ok()) {
            std::fprintf(stderr, "cue %s: %s\n", source.name.c_str(), wave.error.c_str());
        } else if (!Convert(*sdl_, wave, cue.samples)) {
            std::fprintf(stderr, "cue %s: cannot convert: %s\n", source.name.c_str(), sdl_->GetError());
        } else {
            cues_.push_back(std::move(cue));
        }
    }
}

void CuePlayer::close() {
    {
        const std::lock_guard lock(opening_);
        ready_.store(false, std::memory_order_release);
        heldSource_ = -1;
    }
    if (device_ != 0) sdl_->CloseAudioDevice(device_);  // waits for the callback to return
    device_ = 0;
    if (audioStarted_) sdl_->QuitSubSystem(SDL_INIT_AUDIO);
    audioStarted_ = false;
    playing_ = nullptr;
    position_ = 0;
    cues_.clear();
}

void CuePlayer::play(std::string_view name) {
    if (ready())
        start(name);
    else
        holdUntilOpen(name);
}

void CuePlayer::holdUntilOpen(std::string_view name) {
    const auto source = std::ranges::find_if(sources_, [name](const CueSource& c) { return SameName(c.name, name); });
    if (source == sources_.end()) return;
    std::unique_lock lock(opening_);
    if (!ready()) {
        heldSource_ = static_cast<int>(source - sources_.begin());
        return;
    }
    lock.unlock();  // opened meanwhile
    start(name);
}

void CuePlayer::start(std::string_view name) {
    const auto cue = std::ranges::find_if(cues_, [name](const Cue& c) { return SameName(c.name, name); });
    if (cue == cues_.end()) return;
    sdl_->LockAudioDevice(device_);
    playing_ = &*cue;
    position_ = 0;
    sdl_->UnlockAudioDevice(device_);
}

bool CuePlayer::sounding() {
    if (!ready()) return false;
    sdl_->LockAudioDevice(device_);
    const bool busy = playing_ != nullptr;
    sdl_->UnlockAudioDevice(device_);
    return busy;
}

void CuePlayer::fill(void* self, std::uint8_t* stream, int length) {
    CuePlayer& player = *static_cast<CuePlayer*>(self);
    std::size_t copied = 0;
    if (player.playing_ != nullptr) {
        const std::vector<std::uint8_t>& samples = player.playing_->samples;
        copied = std::min(static_cast<std::size_t>(length), samples.size() - player.position_);
        if (copied > 0) std::memcpy(stream, samples.data() + player.position_, copied);
        player.position_ += copied;
        if (player.position_ == samples.size()) player.playing_ = nullptr;
    }
    std::memset(stream + copied, kSilence, static_cast<std::size_t>(length) - copied);
}

}  // namespace korv

// Cue playback on SDL audio: cues are read where they are embedded, converted as they sound, and swapped in O(1).
#include "media/CuePlayer.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <utility>

#include "media/SdlAudio.h"
#include "media/WaveReader.h"

namespace korv {
namespace {

// 44100 Hz leaves the longest cue (snd07) as it is stored; 512 frames keep latency near 12 ms.
constexpr int kDeviceRate = 44100;
constexpr SDL_AudioFormat kDeviceFormat = AUDIO_S16SYS;
constexpr Uint8 kDeviceChannels = 1;
constexpr Uint16 kDeviceFrames = 512;
constexpr std::size_t kDeviceFrameBytes = 2;
constexpr Uint8 kDeviceSilence = 0;  // of signed 16-bit samples

// SDL's resampler holds back up to 512 frames of its input, or of its output when it lowers the
// rate. Silence after the cue pushes them out (a flush would drop them); twice that is plenty.
constexpr std::size_t kHeldBackFrames = 512;
// A converter is given what makes about this many device frames at a time, so that even a cue
// at a very low rate never turns into more than a few buffers ahead of the device.
constexpr std::size_t kFeedDeviceFrames = 2048;
constexpr std::size_t kSilenceBytes = 4096;

char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameName(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) { return AsciiLower(x) == AsciiLower(y); });
}

bool InDeviceFormat(const WaveFormat& format) {
    return format.sampleRate == kDeviceRate && format.bitsPerSample == 16 && format.channels == kDeviceChannels;
}

std::size_t PaddingFrames(const WaveFormat& format) {
    const std::size_t perDeviceFrame = (format.sampleRate + kDeviceRate - 1) / kDeviceRate;
    return 2 * kHeldBackFrames * std::max<std::size_t>(1, perDeviceFrame);
}

std::size_t FeedFrames(const WaveFormat& format) {
    return std::max<std::size_t>(1, kFeedDeviceFrames * format.sampleRate / kDeviceRate);
}

// Rounded as SDL rounds a whole conversion.
std::size_t SoundedBytes(const WaveCue& wave) {
    const std::uint64_t frames = wave.samples.size() / wave.format.blockAlign;
    return static_cast<std::size_t>(frames * kDeviceRate / wave.format.sampleRate) * kDeviceFrameBytes;
}

}  // namespace

CuePlayer::CuePlayer(std::vector<CueSource> sources) : sources_(std::move(sources)) {}

CuePlayer::CuePlayer(std::vector<CueSource> sources, const SdlAudio& sdl) : sources_(std::move(sources)), sdl_(&sdl) {}

CuePlayer::~CuePlayer() { close(); }

bool CuePlayer::open() {
    if (audioStarted_) return ready();
    if (sdl_ == nullptr) sdl_ = LoadSdlAudio();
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
    cues_ = std::vector<Cue>(sources_.size());
    int held = -1;
    {
        const std::lock_guard lock(opening_);
        ready_.store(true, std::memory_order_release);
        std::swap(held, heldSource_);
    }
    if (held >= 0) start(held);
    sdl_->PauseAudioDevice(device_, 0);
    return true;
}

// Nothing is read or converted ahead: a cue's file is read at its first start and its samples as it
// sounds, so a cue never played costs neither time nor memory (not even the pages of its header).
const CuePlayer::Cue* CuePlayer::prepared(std::size_t source) {
    Cue& cue = cues_[source];
    // Read once: every later start finds it without the lock.
    if (!cue.read.load(std::memory_order_acquire)) {
        const std::lock_guard lock(preparing_);
        if (!cue.read.load(std::memory_order_relaxed)) {
            cue.playable = read(cue, sources_[source]);
            cue.read.store(true, std::memory_order_release);
        }
    }
    return cue.playable ? &cue : nullptr;
}

bool CuePlayer::read(Cue& cue, const CueSource& from) {
    const WaveCue wave = ReadWave(from.wave);
    if (!wave.ok()) {
        std::fprintf(stderr, "cue %s: %s\n", from.name.c_str(), wave.error.c_str());
        return false;
    }
    const WaveFormat& f = wave.format;
    cue.samples = wave.samples;
    cue.frameBytes = f.blockAlign;
    cue.silence = static_cast<std::uint8_t>(f.bitsPerSample == 8 ? 0x80 : 0);
    cue.paddingFrames = PaddingFrames(f);
    cue.feedFrames = FeedFrames(f);
    cue.soundedBytes = SoundedBytes(wave);
    if (InDeviceFormat(f)) return true;
    const SDL_AudioFormat format = f.bitsPerSample == 8 ? AUDIO_U8 : AUDIO_S16LSB;
    cue.converter = sdl_->NewAudioStream(format, static_cast<Uint8>(f.channels), static_cast<int>(f.sampleRate),
                                         kDeviceFormat, kDeviceChannels, kDeviceRate);
    if (cue.converter != nullptr) return true;
    std::fprintf(stderr, "cue %s: cannot convert: %s\n", from.name.c_str(), sdl_->GetError());
    return false;
}

void CuePlayer::freeCues() {
    for (const Cue& cue : cues_)
        if (cue.converter != nullptr) sdl_->FreeAudioStream(cue.converter);
    cues_.clear();
}

void CuePlayer::close() {
    {
        const std::lock_guard lock(opening_);
        ready_.store(false, std::memory_order_release);
        heldSource_ = -1;
    }
    if (device_ != 0) sdl_->CloseAudioDevice(device_);  // waits for the callback to return
    device_ = 0;
    playing_ = nullptr;
    freeCues();
    if (audioStarted_) sdl_->QuitSubSystem(SDL_INIT_AUDIO);
    audioStarted_ = false;
}

void CuePlayer::play(std::string_view name) {
    const int source = findSource(name);
    if (source < 0) return;
    if (ready())
        start(source);
    else
        holdUntilOpen(source);
}

int CuePlayer::findSource(std::string_view name) const {
    const auto source = std::ranges::find_if(sources_, [name](const CueSource& c) { return SameName(c.name, name); });
    return source == sources_.end() ? -1 : static_cast<int>(source - sources_.begin());
}

void CuePlayer::holdUntilOpen(int source) {
    std::unique_lock lock(opening_);
    if (!ready()) {
        heldSource_ = source;
        return;
    }
    lock.unlock();  // opened meanwhile
    start(source);
}

void CuePlayer::start(int source) {
    const Cue* cue = prepared(static_cast<std::size_t>(source));
    if (cue == nullptr) return;
    sdl_->LockAudioDevice(device_);
    if (cue->converter != nullptr) sdl_->AudioStreamClear(cue->converter);  // what it held of the last time
    playing_ = cue;
    fedBytes_ = 0;
    paddedFrames_ = 0;
    soundedBytes_ = 0;
    sdl_->UnlockAudioDevice(device_);
}

bool CuePlayer::sounding() {
    if (!ready()) return false;
    sdl_->LockAudioDevice(device_);
    const bool busy = playing_ != nullptr;
    sdl_->UnlockAudioDevice(device_);
    return busy;
}

// Gives the converter the next piece of the cue, or of the silence after it; false when there is none.
bool CuePlayer::feedConverter(const Cue& cue) {
    if (fedBytes_ < cue.samples.size()) {
        const std::size_t piece = std::min(cue.feedFrames * cue.frameBytes, cue.samples.size() - fedBytes_);
        if (sdl_->AudioStreamPut(cue.converter, cue.samples.data() + fedBytes_, static_cast<int>(piece)) != 0)
            return false;
        fedBytes_ += piece;
        return true;
    }
    if (paddedFrames_ >= cue.paddingFrames) return false;
    std::array<std::uint8_t, kSilenceBytes> silence;
    silence.fill(cue.silence);
    const std::size_t frames =
        std::min({cue.paddingFrames - paddedFrames_, cue.feedFrames, silence.size() / cue.frameBytes});
    if (sdl_->AudioStreamPut(cue.converter, silence.data(), static_cast<int>(frames * cue.frameBytes)) != 0)
        return false;
    paddedFrames_ += frames;
    return true;
}

// Up to wanted bytes of the playing cue in the device's format; fewer once it is over.
std::size_t CuePlayer::pull(std::uint8_t* out, std::size_t wanted) {
    const Cue& cue = *playing_;
    wanted = std::min(wanted, cue.soundedBytes - soundedBytes_);
    std::size_t got = 0;
    if (cue.converter == nullptr) {
        got = std::min(wanted, cue.samples.size() - fedBytes_);
        if (got > 0) std::memcpy(out, cue.samples.data() + fedBytes_, got);
        fedBytes_ += got;
    } else {
        while (static_cast<std::size_t>(sdl_->AudioStreamAvailable(cue.converter)) < wanted && feedConverter(cue)) {
        }
        const int converted = sdl_->AudioStreamGet(cue.converter, out, static_cast<int>(wanted));
        got = converted > 0 ? static_cast<std::size_t>(converted) : 0;
    }
    soundedBytes_ += got;
    return got;
}

void CuePlayer::fill(void* self, std::uint8_t* stream, int length) {
    CuePlayer& player = *static_cast<CuePlayer*>(self);
    const auto wanted = static_cast<std::size_t>(length);
    std::size_t copied = 0;
    if (player.playing_ != nullptr) {
        copied = player.pull(stream, wanted);
        // A cue ends at its length, or earlier should its converter fail.
        if (copied < wanted) player.playing_ = nullptr;
    }
    std::memset(stream + copied, kDeviceSilence, wanted - copied);
}

}  // namespace korv

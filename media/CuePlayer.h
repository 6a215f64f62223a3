// Plays sound cues, one at a time, on SDL's default audio device.
#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// SDL's converter type, declared as SDL declares it, so that users of the player need no SDL header.
struct _SDL_AudioStream;
typedef struct _SDL_AudioStream SDL_AudioStream;

namespace korv {

struct SdlAudio;

// One cue the player can sound: its name and its complete RIFF WAVE file.
struct CueSource {
    std::string name;
    std::span<const std::uint8_t> wave;
};

class CuePlayer {
public:
    explicit CuePlayer(std::vector<CueSource> sources);
    // With these functions in place of SDL's own, e.g. a device that a harness runs itself.
    CuePlayer(std::vector<CueSource> sources, const SdlAudio& sdl);
    ~CuePlayer();
    CuePlayer(const CuePlayer&) = delete;
    CuePlayer& operator=(const CuePlayer&) = delete;

    // Starts SDL audio and opens the default device. Slow (device discovery); may run on another thread
    // while play() is already called. False when there is no device. Each cue is read, and given a
    // converter if it is not in the device's format, at its first start; one that does not parse is
    // logged then and never sounds.
    bool open();
    // Stops the sound and releases the device and SDL audio. Not while open() is running.
    void close();
    bool ready() const { return ready_.load(std::memory_order_acquire); }

    // Starts the named cue (any case) from its beginning, cutting off the one sounding; an
    // unknown name changes nothing. While open() runs, the latest request waits and starts
    // as soon as the device is open, so the cue of the first paint is not lost.
    void play(std::string_view name);
    // Whether a cue is still being handed to the device.
    bool sounding();

private:
    struct Cue {
        std::atomic<bool> read{false};          // from its file, at its first start
        bool playable = false;                  // set before read
        std::span<const std::uint8_t> samples;  // the cue's own, inside its file
        SDL_AudioStream* converter = nullptr;   // none when they are in the device's format
        std::size_t frameBytes = 0;
        std::uint8_t silence = 0;               // a byte of a silent sample in the cue's format
        std::size_t paddingFrames = 0;          // the most silence given after the samples
        std::size_t feedFrames = 0;             // given to the converter at a time
        std::size_t soundedBytes = 0;           // the cue's length at the device
    };

    int findSource(std::string_view name) const;  // -1 for none
    const Cue* prepared(std::size_t source);
    bool read(Cue& cue, const CueSource& from);  // false when it cannot sound
    void freeCues();
    void start(int source);
    void holdUntilOpen(int source);
    std::size_t pull(std::uint8_t* out, std::size_t wanted);
    bool feedConverter(const Cue& cue);
    static void fill(void* self, std::uint8_t* stream, int length);

    std::vector<CueSource> sources_;
    std::vector<Cue> cues_;  // one for each source, never moved while the device is open
    std::mutex preparing_;   // a held cue starts on the opening thread, others on the caller's
    const SdlAudio* sdl_ = nullptr;  // given, or loaded by open()
    std::uint32_t device_ = 0;
    bool audioStarted_ = false;
    std::atomic<bool> ready_{false};

    // Guards the change to ready against a request arriving at that moment.
    std::mutex opening_;
    int heldSource_ = -1;  // index into sources_ of the request waiting for the device

    // Owned by the device's callback; changed by play() under the device lock.
    const Cue* playing_ = nullptr;
    std::size_t fedBytes_ = 0;     // of the cue's samples, copied or given to its converter
    std::size_t paddedFrames_ = 0;  // of silence given to the converter after them
    std::size_t soundedBytes_ = 0;  // handed to the device
};

}  // namespace korv

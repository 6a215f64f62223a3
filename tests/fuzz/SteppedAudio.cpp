// A stand-in audio device that sounds a buffer only when asked, behind SDL's other audio functions.
#include "tests/fuzz/SteppedAudio.h"

#include <utility>
#include <vector>

namespace korv::fuzz {
namespace {

// The only id Open ever returns; IsOpen rejects every other id, so a stale or made-up id is
// recorded as misuse rather than acted on.
constexpr SDL_AudioDeviceID kDeviceId = 1;

// The state of the single device. Open, Close, Pause, Lock and Unlock change it, and StepDevice
// and the Device queries read it. `paused` starts true and is set true again on each open. `locks`
// counts nested Lock calls. `misuse` holds only the first breach until it is taken.
struct Device {
    bool open = false;
    bool paused = true;
    int locks = 0;
    SDL_AudioSpec sound{};
    std::vector<Uint8> buffer;  // exactly one buffer, so that writing past it is caught
    std::string misuse;
};

// A function-local static, built on first use. It is never reset, so a breach recorded under one
// open is still there after the device is closed and opened again, until TakeDeviceMisuse empties
// it.
Device& TheDevice() {
    static Device device;
    return device;
}

// Only the first message is kept; later breaches are dropped until TakeDeviceMisuse clears the
// text.
void Misused(const char* what) {
    Device& d = TheDevice();
    if (d.misuse.empty()) d.misuse = what;
}

bool IsOpen(SDL_AudioDeviceID id) {
    if (TheDevice().open && id == kDeviceId) return true;
    Misused("a device used that is not open");
    return false;
}

// Only a playback open that names a callback, made while no device is open, succeeds; anything
// else is recorded and gets id 0. The obtained spec is the wanted one with its size filled in, so
// the caller never has to convert to a different format.
SDL_AudioDeviceID Open(const char*, int capture, const SDL_AudioSpec* wanted, SDL_AudioSpec* obtained, int) {
    Device& d = TheDevice();
    if (d.open || capture != 0 || wanted == nullptr || wanted->callback == nullptr) {
        Misused("a device opened that the player does not need");
        return 0;
    }
    d.open = true;
    d.paused = true;  // as SDL opens its devices
    d.locks = 0;
    d.sound = *wanted;
    // One buffer's bytes are samples × channels × bytes per sample. For example, 1024 samples, 2
    // channels and a 16-bit format give 1024 × 2 × 2 = 4096.
    d.sound.size = static_cast<Uint32>(d.sound.samples) * d.sound.channels * (SDL_AUDIO_BITSIZE(d.sound.format) / 8);
    d.buffer.resize(d.sound.size);
    if (obtained != nullptr) *obtained = d.sound;
    return kDeviceId;
}

void Close(SDL_AudioDeviceID id) {
    if (!IsOpen(id)) return;
    Device& d = TheDevice();
    // A close while locked is recorded but still closes the device; the next Open sets the lock
    // count back to 0.
    if (d.locks != 0) Misused("a device closed while locked");
    d.open = false;
}

void Pause(SDL_AudioDeviceID id, int pause) {
    if (IsOpen(id)) TheDevice().paused = pause != 0;
}

void Lock(SDL_AudioDeviceID id) {
    if (IsOpen(id)) ++TheDevice().locks;
}

void Unlock(SDL_AudioDeviceID id) {
    if (!IsOpen(id)) return;
    Device& d = TheDevice();
    // An unlock with no lock is recorded and leaves the count at 0 instead of taking it negative.
    if (d.locks == 0)
        Misused("a device unlocked that was not locked");
    else
        --d.locks;
}

}  // namespace

// Start-up, hints, streams and errors go straight to SDL; only the five device functions are
// replaced. The table is built once and shared by every caller.
const SdlAudio& SteppedAudio() {
    static const SdlAudio audio{
        .SetHint = SDL_SetHint,
        .InitSubSystem = SDL_InitSubSystem,
        .QuitSubSystem = SDL_QuitSubSystem,
        .OpenAudioDevice = Open,
        .CloseAudioDevice = Close,
        .PauseAudioDevice = Pause,
        .LockAudioDevice = Lock,
        .UnlockAudioDevice = Unlock,
        .NewAudioStream = SDL_NewAudioStream,
        .AudioStreamPut = SDL_AudioStreamPut,
        .AudioStreamGet = SDL_AudioStreamGet,
        .AudioStreamAvailable = SDL_AudioStreamAvailable,
        .AudioStreamClear = SDL_AudioStreamClear,
        .FreeAudioStream = SDL_FreeAudioStream,
        .GetError = SDL_GetError,
        .TLSCleanup = SDL_TLSCleanup,
    };
    return audio;
}

void StepDevice() {
    Device& d = TheDevice();
    // A closed or paused device does nothing on a step, as SDL's thread gives no callbacks then.
    if (!d.open || d.paused) return;
    // SDL's thread would wait here for good.
    if (d.locks != 0) {
        Misused("a device left locked");
        return;
    }
    // The callback is handed the same whole buffer on every step, sized at open.
    d.sound.callback(d.sound.userdata, d.buffer.data(), static_cast<int>(d.buffer.size()));
}

int DeviceRate() { return TheDevice().open ? TheDevice().sound.freq : 0; }

std::size_t DeviceFrameBytes() {
    const Device& d = TheDevice();
    // One frame is channels × bytes per sample; for example, 2 channels of 16-bit samples make 4
    // bytes.
    return d.open ? static_cast<std::size_t>(d.sound.channels) * (SDL_AUDIO_BITSIZE(d.sound.format) / 8) : 0;
}

std::size_t DeviceBufferBytes() { return TheDevice().open ? TheDevice().buffer.size() : 0; }

std::string TakeDeviceMisuse() {
    std::string misuse;
    // The swap leaves the device's text empty, so the next call returns "" unless a new breach
    // happens.
    std::swap(misuse, TheDevice().misuse);
    return misuse;
}

}  // namespace korv::fuzz

// SDL's audio functions, loaded at run time rather than linked.
#pragma once

#include <SDL.h>

namespace korv {

// Linking SDL would load it and its thirty sound-server, codec and display libraries before the
// program's first line runs, and widen every symbol lookup the toolkit makes while it starts.
// Loaded instead on the audio thread, SDL costs the first paint nothing.
struct SdlAudio {
    decltype(&SDL_SetHint) SetHint;
    decltype(&SDL_InitSubSystem) InitSubSystem;
    decltype(&SDL_QuitSubSystem) QuitSubSystem;
    decltype(&SDL_OpenAudioDevice) OpenAudioDevice;
    decltype(&SDL_CloseAudioDevice) CloseAudioDevice;
    decltype(&SDL_PauseAudioDevice) PauseAudioDevice;
    decltype(&SDL_LockAudioDevice) LockAudioDevice;
    decltype(&SDL_UnlockAudioDevice) UnlockAudioDevice;
    decltype(&SDL_NewAudioStream) NewAudioStream;
    decltype(&SDL_AudioStreamPut) AudioStreamPut;
    decltype(&SDL_AudioStreamGet) AudioStreamGet;
    decltype(&SDL_AudioStreamAvailable) AudioStreamAvailable;
    decltype(&SDL_AudioStreamClear) AudioStreamClear;
    decltype(&SDL_FreeAudioStream) FreeAudioStream;
    decltype(&SDL_GetError) GetError;
    decltype(&SDL_TLSCleanup) TLSCleanup;
};

// Loads SDL on the first call, from any thread; kept loaded until the process ends. Null when
// the library or one of its functions is missing, which leaves the game silent.
const SdlAudio* LoadSdlAudio();

}  // namespace korv

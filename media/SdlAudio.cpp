// Loads SDL's shared library by its soname and looks up the audio functions the cue player uses.
#include "media/SdlAudio.h"

#include <dlfcn.h>

#include <optional>

namespace korv {
namespace {

// Looks one symbol up and stores it, cast to the member's own function-pointer type, and reports
// whether it was found; chained with &&, the lookups stop at the first missing name.
template <typename Function>
bool Find(void* library, const char* name, Function& into) {
    into = reinterpret_cast<Function>(dlsym(library, name));
    return into != nullptr;
}

std::optional<SdlAudio> Load() {
    // Its own namespace of symbols, so that nothing SDL brings can stand in for the toolkit's.
    void* library = dlopen("libSDL2-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) return std::nullopt;
    SdlAudio sdl{};
    // All sixteen functions must resolve. The struct starts zeroed, and a partly filled one is
    // never returned.
    const bool complete = Find(library, "SDL_SetHint", sdl.SetHint) &&
                          Find(library, "SDL_InitSubSystem", sdl.InitSubSystem) &&
                          Find(library, "SDL_QuitSubSystem", sdl.QuitSubSystem) &&
                          Find(library, "SDL_OpenAudioDevice", sdl.OpenAudioDevice) &&
                          Find(library, "SDL_CloseAudioDevice", sdl.CloseAudioDevice) &&
                          Find(library, "SDL_PauseAudioDevice", sdl.PauseAudioDevice) &&
                          Find(library, "SDL_LockAudioDevice", sdl.LockAudioDevice) &&
                          Find(library, "SDL_UnlockAudioDevice", sdl.UnlockAudioDevice) &&
                          Find(library, "SDL_NewAudioStream", sdl.NewAudioStream) &&
                          Find(library, "SDL_AudioStreamPut", sdl.AudioStreamPut) &&
                          Find(library, "SDL_AudioStreamGet", sdl.AudioStreamGet) &&
                          Find(library, "SDL_AudioStreamAvailable", sdl.AudioStreamAvailable) &&
                          Find(library, "SDL_AudioStreamClear", sdl.AudioStreamClear) &&
                          Find(library, "SDL_FreeAudioStream", sdl.FreeAudioStream) &&
                          Find(library, "SDL_GetError", sdl.GetError) &&
                          Find(library, "SDL_TLSCleanup", sdl.TLSCleanup);
    if (!complete) {
        // No pointer from this handle will be used, so the handle is released before reporting
        // failure.
        dlclose(library);
        return std::nullopt;
    }
    return sdl;
}

}  // namespace

const SdlAudio* LoadSdlAudio() {
    // The load runs once, on the first call, and concurrent first callers wait for it. A failed
    // load is kept as well and is never retried.
    static const std::optional<SdlAudio> sdl = Load();
    // Points into the static, which lives until the process ends.
    return sdl ? &*sdl : nullptr;
}

}  // namespace korv

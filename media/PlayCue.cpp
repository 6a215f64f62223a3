// The play operation: requests go to an installed stand-in or to the SDL cue player.
#include "media/PlayCue.h"

#include <SDL.h>

#include <thread>

#include "media/CuePlayer.h"
#include "media/EmbeddedCues.h"

namespace korv {
namespace {

class SdlCueBackend final : public CueBackend {
public:
    ~SdlCueBackend() override { stop(); }

    void start() {
        if (opener_.joinable()) return;  // already opening or open
        opener_ = std::thread([this] {
            player_.open();
            SDL_TLSCleanup();  // SDL keeps per-thread data (its error text) that it frees only for its own threads
        });
    }

    void stop() {
        if (opener_.joinable()) opener_.join();
        player_.close();
    }

    bool ready() const { return player_.ready(); }

    void play(std::string_view cueName) override { player_.play(cueName); }

private:
    CuePlayer player_{EmbeddedCues()};
    std::thread opener_;
};

SdlCueBackend& Sdl() {
    static SdlCueBackend backend;
    return backend;
}

CueBackend* standIn = nullptr;

}  // namespace

void PlayCue(std::string_view cueName) {
    CueBackend& backend = standIn != nullptr ? *standIn : Sdl();
    backend.play(cueName);
}

void SetCueBackend(CueBackend* backend) { standIn = backend; }

void StartAudio() { Sdl().start(); }

void StopAudio() { Sdl().stop(); }

bool AudioReady() { return Sdl().ready(); }

}  // namespace korv

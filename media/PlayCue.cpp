// The play operation: requests go to an installed stand-in or to the SDL cue player.
#include "media/PlayCue.h"

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <thread>

#include "media/CuePlayer.h"
#include "media/EmbeddedCues.h"
#include "media/SdlAudio.h"

namespace korv {
namespace {

using namespace std::chrono_literals;

// A driver can block for good inside an open or a write (a stalled device, a sink that nobody
// reads); the end of the program waits this long for the device and then leaves it behind.
constexpr auto kReleaseWait = 2s;

// One opening of the device, open and close both on a thread of its own.
struct AudioSession {
    CuePlayer player{EmbeddedCues()};
    std::mutex mutex;
    std::condition_variable changed;
    bool stopAsked = false;
    bool closed = false;

    void run() {
        player.open();
        {
            std::unique_lock lock(mutex);
            changed.wait(lock, [this] { return stopAsked; });
        }
        player.close();
        // SDL keeps per-thread data (its error text) that it frees only for its own threads.
        if (const SdlAudio* sdl = LoadSdlAudio()) sdl->TLSCleanup();
        const std::lock_guard lock(mutex);
        closed = true;
        changed.notify_all();
    }
};

// A session whose thread is still stuck in the driver, kept reachable on purpose: the thread uses
// it until the process ends.
std::shared_ptr<AudioSession>* leftBehind = nullptr;

class SdlCueBackend final : public CueBackend {
public:
    // Runs only as the process ends, from exit() called anywhere (the window system's loss ends
    // the program that way). A driver stuck in a write may hold buffers that exit() flushes,
    // and would wait on them for good: the process ends at once instead.
    ~SdlCueBackend() override {
        if (!stop()) std::_Exit(EXIT_FAILURE);
    }

    void prepare() {
        // A session left behind may still be inside SDL, which must not be entered beside it.
        if (session_ || leftBehind != nullptr) return;
        session_ = std::make_shared<AudioSession>();
    }

    void open() {
        if (!session_ || thread_.joinable()) return;
        thread_ = std::thread([session = session_] { session->run(); });
    }

    // False when the device was left behind.
    bool stop() {
        if (!session_) return true;
        if (!thread_.joinable()) {  // never opened
            session_.reset();
            return true;
        }
        bool closed = false;
        {
            std::unique_lock lock(session_->mutex);
            session_->stopAsked = true;
            session_->changed.notify_all();
            closed = session_->changed.wait_for(lock, kReleaseWait, [this] { return session_->closed; });
        }
        if (closed) {
            thread_.join();
        } else {
            thread_.detach();
            leftBehind = new std::shared_ptr<AudioSession>(session_);
        }
        session_.reset();
        return closed;
    }

    bool ready() const { return session_ && session_->player.ready(); }

    void play(std::string_view cueName) override {
        if (session_) session_->player.play(cueName);
    }

private:
    std::shared_ptr<AudioSession> session_;
    std::thread thread_;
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

void PrepareAudio() { Sdl().prepare(); }

void OpenAudio() { Sdl().open(); }

bool StopAudio() { return Sdl().stop(); }

bool AudioReady() { return Sdl().ready(); }

}  // namespace korv

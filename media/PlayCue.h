// Starts a sound cue by name; the one play operation of the game.
#pragma once

#include <string_view>

namespace korv {

// Where play requests go. The program uses the SDL back end; tests install a recording one.
class CueBackend {
public:
    virtual ~CueBackend() = default;
    virtual void play(std::string_view cueName) = 0;
};

// Starts the cue ("snd01" ... "snd07", any case) from its beginning and returns at once,
// cutting off any cue still sounding. Tests no gate: callers test soundOn first.
void PlayCue(std::string_view cueName);

// The start, made at program start in two steps. After PrepareAudio() play requests are
// held; OpenAudio() then opens the device on a thread of its own, so that the first paint does
// not wait for device discovery. The latest cue requested before the device is open starts once
// it is; requests before PrepareAudio(), or when there is no device, are dropped without a
// message. Between the two steps no work is done, so a program can hold the cue of its first
// paint without giving a core to the device until that paint is done. Each does nothing when
// repeated.
void PrepareAudio();
void OpenAudio();

// Releases the device, or drops a start that was never opened. Called at exit; also done by a
// static destructor when forgotten. Waits at most a couple of seconds: a device still stuck in
// its driver by then is left behind, audio stays off from then on, and the result is false; the
// program should then end with _Exit, since exit() may wait on buffers that the stuck driver
// holds. Otherwise the start may be made again.
bool StopAudio();

// Whether the device is open and play requests sound.
bool AudioReady();

// Replaces the back end (nullptr restores the SDL one). The caller keeps ownership.
void SetCueBackend(CueBackend* backend);

}  // namespace korv

// Test stand-in for the sound: a cue back end that keeps the name of every cue asked of it, in order.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "media/PlayCue.h"

namespace korv::test {

class RecordingCues : public CueBackend {
public:
    void play(std::string_view cueName) override { asked.emplace_back(cueName); }
    std::vector<std::string> asked;
};

}  // namespace korv::test

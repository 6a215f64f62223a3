// A cue back end that records each request and whether its gate stood open at that moment.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/GameState.h"
#include "game/GameUi.h"
#include "media/PlayCue.h"
#include "windows/Unit3.h"

namespace korv::test {

// The main and info windows' cues wait for soundOn, the sound box's own cue for the box (or for soundOn, at a
// close that puts the box back); OK, Cancel and the opening buttons share snd01, so it needs one of the two.
class GatedCues : public CueBackend {
public:
    void play(std::string_view cueName) override {
        ++played;
        const bool soundOn = Ui().settings.soundOn;
        const bool boxTicked = settings->CheckBoxsnd()->isChecked();
        bool open = false;
        if (cueName == "snd01")
            open = soundOn || boxTicked;
        else if (cueName == "snd06")
            // The box ticked, or a close that puts it back to the sound left on.
            open = boxTicked || soundOn;
        else if (cueName == "snd02" || cueName == "snd03" || cueName == "snd04" || cueName == "snd05" ||
                 cueName == "snd07")
            open = soundOn;
        else
            broken.push_back("unknown cue " + std::string(cueName));
        if (!open) broken.push_back(std::string(cueName) + " requested with its gate shut");
    }

    std::vector<std::string> broken;
    int played = 0;
};

}  // namespace korv::test

// The sound cues embedded in the program, as the player takes them.
#pragma once

#include <vector>

#include "media/CuePlayer.h"

namespace korv {

// Every asset "sounds/<cue>.wav", named <cue> ("snd01" ... "snd07").
std::vector<CueSource> EmbeddedCues();

}  // namespace korv

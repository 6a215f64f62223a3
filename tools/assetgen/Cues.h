// The seven sound cues: their file names, formats and synthesized samples.
#pragma once

#include <string>
#include <vector>

#include "tools/assetgen/Synth.h"
#include "tools/assetgen/WaveFile.h"

namespace korv {

struct Cue {
    std::string fileName;  // e.g. "snd01.wav"
    WaveFormat format;
    Samples samples;       // exactly as many as the cue's data chunk holds
};

std::vector<Cue> MakeCues();

}  // namespace korv

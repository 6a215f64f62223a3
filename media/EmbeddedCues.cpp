// Picks the sound cues out of the embedded assets.
#include "media/EmbeddedCues.h"

#include <string_view>

#include "media/Assets.h"

namespace korv {

// Keeps AllAssets' order and matches folder and extension case-sensitively. "sounds/snd01.wav"
// becomes the cue "snd01". Its span points at the embedded bytes themselves.
std::vector<CueSource> EmbeddedCues() {
    constexpr std::string_view kFolder = "sounds/";
    constexpr std::string_view kExtension = ".wav";
    std::vector<CueSource> cues;
    for (const Asset& asset : AllAssets()) {
        if (!asset.name.starts_with(kFolder) || !asset.name.ends_with(kExtension)) continue;
        const std::string_view cue =
            asset.name.substr(kFolder.size(), asset.name.size() - kFolder.size() - kExtension.size());
        cues.push_back(CueSource{std::string(cue), asset.bytes});
    }
    return cues;
}

}  // namespace korv

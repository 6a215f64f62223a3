// The sound cues by what they accompany, named as the game's sound resources are.
#pragma once

namespace korv {

// A left press on the board, and a click on any picture button.
inline constexpr const char* kClickCue = "snd01";
inline constexpr const char* kRightPressCue = "snd02";
// A click on an info arrow that is already at its end of the help text.
inline constexpr const char* kDownArrowEndCue = "snd03";
inline constexpr const char* kUpArrowEndCue = "snd04";
inline constexpr const char* kNewGameCue = "snd05";
// The settings window's sound box ticked.
inline constexpr const char* kSoundOnCue = "snd06";
inline constexpr const char* kWinCue = "snd07";

}  // namespace korv

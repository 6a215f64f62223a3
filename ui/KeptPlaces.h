// The folders the game keeps its files in between runs, by the freedesktop base-directory rules.
#pragma once

#include <QString>

namespace korv::ui {

// Each is read from the environment at every call and is made only when a file is first written into it
// (ui/KeptFile). An unset, empty or relative variable means its default below the home folder.

// $XDG_CONFIG_HOME/korvanite, by default ~/.config/korvanite: the player's settings.
QString SettingsFolder();
// $XDG_STATE_HOME/korvanite, by default ~/.local/state/korvanite: the picture in play.
QString PlayFolder();
// $XDG_DATA_HOME/korvanite, by default ~/.local/share/korvanite: the solved pictures.
QString SolvedFolder();

}  // namespace korv::ui

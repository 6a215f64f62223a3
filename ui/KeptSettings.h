// The player's settings kept between runs: an INI file in the settings folder, read at the start.
#pragma once

#include <QString>

#include "ui/Zoom.h"

namespace korv::ui {

struct KeptSettings {
    bool sound = true;
    bool clueHelp = false;
    int zoom = kLeastZoom;

    bool operator==(const KeptSettings&) const = default;
};

// SettingsFolder()/settings.conf.
QString KeptSettingsFile();

// The settings kept; with no file, the defaults above, which are a start's without one. A value of the wrong
// kind, or a zoom outside kLeastZoom..kMostZoom, gives its default and one line on standard error; a file
// of a newer format version, of none, or not read as INI is set aside (ui/KeptFile) and gives the defaults.
KeptSettings ReadKeptSettings();

// Writes the settings whole, as ui/KeptFile writes; a failure is told on standard error and play goes on.
void WriteKeptSettings(const KeptSettings& settings);

}  // namespace korv::ui

// What the program keeps between runs: the settings, the picture in play and the solved pictures, read at the
// start and written a moment after each change and at the end, never on an input's own path.
#pragma once

#include <optional>
#include <string>

#include <QString>
#include <QTimer>

#include "game/SolvedPictures.h"
#include "ui/KeptSettings.h"
#include "windows/Unit1.h"

namespace korv {

class Keeper {
public:
    explicit Keeper(Tpuzzlemain& main);

    // Before the first show: the kept settings (the zoom unless `zoom` is given for this run), the solved pictures,
    // and the picture in play as it was left. A file that is refused is set aside and the game starts without it.
    void Restore(std::optional<int> zoom);
    // Writes what changed since it was last read or written, each file whole.
    void SaveNow();

    static QString GameFile();
    static QString SolvedFile();

private:
    Tpuzzlemain& main_;
    QTimer soon_;
    // As last read or written: an unchanged file is not written again.
    ui::KeptSettings settings_;
    std::string game_;
    SolvedPictures solved_;
    // The zoom of the start is this run's (the command line's, perhaps); a zoom the player chooses is kept.
    int startZoom_ = 0;
    bool zoomChosen_ = false;
};

}  // namespace korv

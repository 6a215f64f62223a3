// The play interface's state beside the game: the player's settings, the solved pictures' records and the
// stroke in progress, which undo leaves alone.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "game/Button.h"
#include "game/Catalogue.h"
#include "game/GameState.h"
#include "game/SolvedPictures.h"

namespace korv {

// What the player chose in the settings window and confirmed with OK (or by a key that stands for it).
struct Settings {
    // The chooser's text: a title of the catalogue, a generated one, or any other, which replays the picture before.
    std::string title{kPuzzleTitles.front()};
    bool soundOn = true;
    // Crossed-off and contradicted clue numbers shown.
    bool clueHelpOn = false;

    bool operator==(const Settings&) const = default;
};

// What every cell of a stroke is given: the change of its first press, to cells in the state that its first
// cell had before it.
struct StrokeChange {
    Button button;
    CellState from;

    bool operator==(const StrokeChange&) const = default;
};

// The line a stroke keeps to, chosen by the first move that leaves its first cell's row or column.
enum class StrokeLine : std::uint8_t { Undecided, Row, Column };

struct Stroke {
    StrokeChange change;
    Cell first;
    Cell last;  // the cell the stroke reached last
    StrokeLine line = StrokeLine::Undecided;
    // Cells changed so far: the first change begins a step of the history and the others join it.
    int changed = 0;
};

struct GameUi {
    Settings settings;
    // Each solved title's first solve and best, as kept between runs.
    SolvedPictures solved;
    // Open while the button of a press is held (or, for the keys, until another key is used).
    std::optional<Stroke> stroke;
};

// The program's one interface state, read by every window; tests make their own.
GameUi& Ui();

}  // namespace korv

// Fuzz target bodies for the kept files' readers: whatever a reader accepts, written again, reads back equal.
#include <string>
#include <string_view>

#include "game/SavedGame.h"
#include "game/SolvedPictures.h"
#include "tests/fuzz/FuzzEntries.h"

namespace korv::fuzz {
namespace {

std::string_view AsText(std::span<const std::uint8_t> bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

std::string SavedGameFault(const SavedGameReading& reading, std::string_view text) {
    if (!reading.ok()) return reading.game == SavedGame() ? "" : "refused, yet a game is left";
    const SavedGame& game = reading.game;
    const std::string written = WriteSavedGame(game);
    const SavedGameReading again = ReadSavedGame(written);
    if (!again.ok()) return "its own text refused: " + again.error;
    if (!(again.game == game)) return "its own text reads back another game";
    // One way to write each game: anything else accepted is a laxness of the reader.
    if (written != text) return "accepted a text it would write otherwise";
    // Put into a game and taken out again, nothing is lost.
    GameState restored;
    RestoreGame(restored, game);
    if (!(SaveGame(restored, game.cursor, game.playMilliseconds, game.hintsUsed) == game))
        return "the restored game saves as another";
    return "";
}

}  // namespace

Outcome ReadSavedGameInput(std::span<const std::uint8_t> bytes) {
    const SavedGameReading reading = ReadSavedGame(AsText(bytes));
    return {reading.ok(), reading.error, SavedGameFault(reading, AsText(bytes))};
}

Outcome ReadSolvedPicturesInput(std::span<const std::uint8_t> bytes) {
    const SolvedPicturesReading reading = ReadSolvedPictures(AsText(bytes));
    std::string fault;
    if (!reading.ok()) {
        if (reading.solved.size() != 0) fault = "refused, yet records are left";
    } else {
        const SolvedPicturesReading again = ReadSolvedPictures(WriteSolvedPictures(reading.solved));
        if (!again.ok()) fault = "its own text refused: " + again.error;
        else if (!(again.solved == reading.solved)) fault = "its own text reads back other records";
    }
    return {reading.ok(), reading.error, fault};
}

}  // namespace korv::fuzz

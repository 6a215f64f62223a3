// The saved game's text: a header, the title, the cursor, the time and hints, two boards and the history's steps.
#include "game/SavedGame.h"

#include <cstddef>
#include <optional>

#include "game/KeptText.h"
#include "game/Marking.h"

namespace korv {
namespace {

constexpr char kEmptyMark = '.';
constexpr char kFullMark = '#';
constexpr char kDotMark = 'x';

// These are the fixed lines and words of the format, shared by the writer and the parser so the
// two stay in step.
constexpr std::string_view kBoardLine = "board";
constexpr std::string_view kHistoryStartLine = "history start";
constexpr std::string_view kEndLine = "end";
constexpr std::string_view kJoinedWord = "joined";
constexpr std::string_view kNewWord = "new";

std::size_t IndexOf(int column, int row) { return static_cast<std::size_t>(CellIndex(column, row)); }

// Any state other than Full or Dot is written as the empty mark.
char MarkChar(CellState mark) { return mark == Full ? kFullMark : mark == Dot ? kDotMark : kEmptyMark; }

std::optional<CellState> MarkOfChar(char mark) {
    if (mark == kEmptyMark) return Empty;
    if (mark == kFullMark) return Full;
    if (mark == kDotMark) return Dot;
    return std::nullopt;
}

std::string_view MarkWord(CellState mark) { return mark == Full ? "full" : mark == Dot ? "dot" : "empty"; }

// Looks the word up through MarkWord itself, so reading accepts exactly the three words that
// writing produces; any other word gives nothing.
std::optional<CellState> MarkOfWord(std::string_view word) {
    for (const CellState mark : {Empty, Full, Dot})
        if (word == MarkWord(mark)) return mark;
    return std::nullopt;
}

// Any button other than Left is written "right".
std::string_view ButtonWord(Button button) { return button == Button::Left ? "left" : "right"; }

std::optional<Button> ButtonOfWord(std::string_view word) {
    for (const Button button : {Button::Left, Button::Right})
        if (word == ButtonWord(button)) return button;
    return std::nullopt;
}

// Rows from top to bottom, a row's cells from left to right, as the board shows them.
void WriteBoard(std::string& out, const std::array<CellState, kCellCount>& board) {
    for (int row = 0; row < kBoardSide; ++row) {
        // Cells are indexed by CellIndex(column, row), whatever order that stores them in; the
        // text is always row by row.
        for (int column = 0; column < kBoardSide; ++column) out += MarkChar(board[IndexOf(column, row)]);
        out += '\n';
    }
}

// A column or row as the file counts it, from 1.
std::string Place(int line) { return std::to_string(line + 1); }

class SavedGameParser {
public:
    explicit SavedGameParser(std::string_view text) : reader_(text) {}

    SavedGameReading Read() {
        SavedGameReading reading;
        // On any failure the reader's reason is kept and the game is replaced by a default one, so
        // a caller never sees a half-read game.
        if (!ReadAll(reading.game)) reading.error = reader_.error();
        if (!reading.ok()) reading.game = SavedGame();
        return reading;
    }

private:
    bool ReadAll(SavedGame& game) {
        // The items come in this fixed order, and && stops at the first one that fails, leaving
        // its reason in the reader. The history is replayed only after both boards and every step
        // are read.
        return reader_.Header(kSavedGameMagic, kSavedGameVersion, "saved game") && ReadTitle(game) &&
               ReadCursor(game) && ReadNumberItem("time", kMostPlayMilliseconds, "play time", game.playMilliseconds) &&
               ReadNumberItem("hints", kMostHints, "number of hints", game.hintsUsed) &&
               reader_.Expect(kBoardLine) && ReadBoard(game.board) && reader_.Expect(kHistoryStartLine) &&
               ReadBoard(game.historyStart) && ReadSteps(game) && Replays(game) && reader_.Expect(kEndLine) &&
               reader_.AtEnd();
    }

    // The rest of the line after `name` and a blank; none, with the reason kept, for any other line.
    std::optional<std::string_view> Item(std::string_view name) {
        const std::optional<std::string_view> line = Line();
        if (!line) return std::nullopt;
        std::string_view rest = *line;
        // The first word must be the name, and the line must be longer than it, so a line holding
        // only the name fails.
        if (TakeWord(rest) != name || line->size() == name.size()) {
            reader_.Fail(std::string("expected \"").append(name).append(" ...\""));
            return std::nullopt;
        }
        return rest;
    }

    std::optional<std::string_view> Line() {
        const std::optional<std::string_view> line = reader_.Line();
        // The reader gives nothing at the end of the text without an error of its own. Here that
        // means the file stopped early, reported with the last line read.
        if (!line && reader_.error().empty())
            reader_.FailWhole("cut short after line " + std::to_string(reader_.LineNumber()));
        return line;
    }

    bool ReadTitle(SavedGame& game) {
        const std::optional<std::string_view> title = Item("title");
        if (!title) return false;
        // The title must load as a picture; probe_ keeps its solution for the replay check.
        if (!probe_.LoadSolution(*title)) return reader_.Fail("unknown title");
        game.title.assign(*title);
        return true;
    }

    bool ReadPlace(std::string_view word, std::string_view name, int& place) {
        // The file counts from 1: 1 reads as 0 and kBoardSide as kBoardSide - 1. Zero and anything
        // above kBoardSide fail.
        const std::optional<std::int64_t> number = ParseNumber(word, kBoardSide);
        if (!number || *number < 1)
            return reader_.Fail(std::string(name).append(" ").append(word).append(" out of range"));
        place = static_cast<int>(*number) - 1;
        return true;
    }

    bool ReadCell(std::string_view& rest, int& column, int& row) {
        const std::string_view columnWord = TakeWord(rest);
        const std::string_view rowWord = TakeWord(rest);
        // Column first, then row; the row is not checked once the column fails.
        return ReadPlace(columnWord, "column", column) && ReadPlace(rowWord, "row", row);
    }

    bool ReadCursor(SavedGame& game) {
        std::optional<std::string_view> rest = Item("cursor");
        if (!rest) return false;
        if (!ReadCell(*rest, game.cursor.column, game.cursor.row)) return false;
        // Anything after the two numbers fails the line.
        return rest->empty() || reader_.Fail("more after the cursor's cell");
    }

    bool ReadNumberItem(std::string_view name, std::int64_t most, std::string_view what, std::int64_t& value) {
        const std::optional<std::string_view> rest = Item(name);
        if (!rest) return false;
        const std::optional<std::int64_t> number = ParseNumber(*rest, most);
        if (!number) return reader_.Fail(std::string(what).append(" out of range"));
        value = *number;
        return true;
    }

    bool ReadBoard(std::array<CellState, kCellCount>& board) {
        for (int row = 0; row < kBoardSide; ++row) {
            const std::optional<std::string_view> line = Line();
            if (!line) return false;
            // Each board line is exactly kBoardSide marks, with nothing before or after them.
            if (line->size() != kBoardSide) return reader_.Fail("is not a row of 20 cells");
            for (int column = 0; column < kBoardSide; ++column) {
                const std::optional<CellState> mark = MarkOfChar((*line)[static_cast<std::size_t>(column)]);
                if (!mark) return reader_.Fail("has an unknown mark");
                board[IndexOf(column, row)] = *mark;
            }
        }
        return true;
    }

    bool ReadSteps(SavedGame& game) {
        std::optional<std::string_view> rest = Item("steps");
        if (!rest) return false;
        // The first number is how many step lines follow, at most kHistoryCapacity. The rest of
        // the line is how many of them are in effect, at most that count. "steps 5 3" gives five
        // lines, the first three in effect.
        const std::optional<std::int64_t> held = ParseNumber(TakeWord(*rest), kHistoryCapacity);
        if (!held) return reader_.Fail("number of steps out of range");
        const std::optional<std::int64_t> inEffect = ParseNumber(*rest, *held);
        if (!inEffect) return reader_.Fail("steps in effect out of range");
        game.stepsInEffect = static_cast<int>(*inEffect);
        // Kept so replay errors can name the right line: step i is on line firstStepLine_ + i.
        firstStepLine_ = reader_.LineNumber() + 1;
        // Bounded by the ring's capacity, checked above.
        game.steps.reserve(static_cast<std::size_t>(*held));
        for (std::int64_t i = 0; i < *held; ++i)
            if (!ReadStep(game)) return false;
        return true;
    }

    // "<column> <row> <mark before> <button> new|joined"
    bool ReadStep(SavedGame& game) {
        std::optional<std::string_view> rest = Line();
        if (!rest) return false;
        int column = 0;
        int row = 0;
        if (!ReadCell(*rest, column, row)) return false;
        const std::optional<CellState> before = MarkOfWord(TakeWord(*rest));
        if (!before) return reader_.Fail("has an unknown mark");
        const std::optional<Button> button = ButtonOfWord(TakeWord(*rest));
        if (!button) return reader_.Fail("has an unknown button");
        // After the button only one word may remain, and it must be "new" or "joined"; "joined"
        // sets joinsPrevious.
        if (*rest != kNewWord && *rest != kJoinedWord) return reader_.Fail("is neither new nor joined");
        // Column and row are stored counted from 0, and `before` as its CellState value.
        game.steps.push_back({static_cast<std::int8_t>(column), static_cast<std::int8_t>(row),
                              static_cast<std::int8_t>(*before), *button, *rest == kJoinedWord});
        return true;
    }

    // The steps in effect lead from the history's start to the board, and those taken back go on from there.
    bool Replays(const SavedGame& game) {
        // Every held step is replayed from historyStart, the taken-back ones too, with the title's
        // solution deciding each transition.
        std::array<CellState, kCellCount> board = game.historyStart;
        for (std::size_t i = 0; i < game.steps.size(); ++i) {
            // Before step stepsInEffect is applied, the board must equal the saved one. With
            // "steps 4 2" that is after steps 0 and 1.
            if (i == static_cast<std::size_t>(game.stepsInEffect) && board != game.board)
                return reader_.FailWhole("the history does not replay onto the board");
            const MoveStep& step = game.steps[i];
            CellState& cell = board[IndexOf(step.column, step.row)];
            const std::int32_t solution = probe_.solution[IndexOf(step.column, step.row)];
            const MarkTransition change = TransitionFor(step.button, cell, solution);
            // A step must start from the mark it recorded and must change the cell; a press that
            // TransitionFor leaves unchanged fails.
            if (cell != step.before || change.after == cell)
                return reader_.FailWhole("line " + std::to_string(firstStepLine_ + static_cast<int>(i)) +
                                         " does not follow from the board before it");
            cell = change.after;
        }
        // When every step is in effect, or there are none, the loop never reaches the check above,
        // so it is made here.
        if (game.stepsInEffect == static_cast<int>(game.steps.size()) && board != game.board)
            return reader_.FailWhole("the history does not replay onto the board");
        return true;
    }

    KeptTextReader reader_;
    // Holds the picture of the title, for the history's check.
    GameState probe_;
    // The steps' lines follow one another from it.
    int firstStepLine_ = 0;
};

}  // namespace

SavedGame SaveGame(const GameState& game, Cell cursor, std::int64_t playMilliseconds, std::int64_t hintsUsed) {
    SavedGame saved;
    saved.title = game.currentPuzzle;
    saved.cursor = cursor;
    saved.playMilliseconds = playMilliseconds;
    saved.hintsUsed = hintsUsed;
    // The board is read through MarkAt into the file's CellIndex order.
    for (int column = 0; column < kBoardSide; ++column)
        for (int row = 0; row < kBoardSide; ++row) saved.board[IndexOf(column, row)] = MarkAt(game, {column, row});
    const MoveHistory& history = game.history;
    // All held steps are saved, the taken-back ones after those in effect, so the restored history
    // holds them too.
    for (int i = 0; i < history.StepsHeld(); ++i) saved.steps.push_back(history.StepAt(i));
    saved.stepsInEffect = history.StepsInEffect();
    saved.historyStart = saved.board;
    // Undoing runs from the last step in effect back to the first, so a cell pressed twice ends at
    // its earliest mark. Empty to Full, then Full to Dot, is undone Dot to Full, then Full to
    // Empty.
    for (int i = saved.stepsInEffect - 1; i >= 0; --i) {
        const MoveStep& step = saved.steps[static_cast<std::size_t>(i)];
        // Only steps in effect are undone, since the taken-back ones are not on the board.
        saved.historyStart[IndexOf(step.column, step.row)] = Normalized(static_cast<CellState>(step.before));
    }
    return saved;
}

std::string WriteSavedGame(const SavedGame& saved) {
    // Items are written in the order ReadAll expects them.
    std::string out = HeaderLine(kSavedGameMagic, kSavedGameVersion);
    out.append("title ").append(saved.title).append("\n");
    // Places go out counted from 1, as ReadPlace expects.
    out.append("cursor ").append(Place(saved.cursor.column)).append(" ").append(Place(saved.cursor.row)).append("\n");
    out.append("time ").append(std::to_string(saved.playMilliseconds)).append("\n");
    out.append("hints ").append(std::to_string(saved.hintsUsed)).append("\n");
    out.append(kBoardLine).append("\n");
    WriteBoard(out, saved.board);
    out.append(kHistoryStartLine).append("\n");
    WriteBoard(out, saved.historyStart);
    // The held count comes first, then the count in effect: the two numbers ReadSteps reads.
    out.append("steps ").append(std::to_string(saved.steps.size())).append(" ");
    out.append(std::to_string(saved.stepsInEffect)).append("\n");
    for (const MoveStep& step : saved.steps) {
        out.append(Place(step.column)).append(" ").append(Place(step.row)).append(" ");
        // The earlier mark is written as one of the three words MarkOfWord reads back.
        out.append(MarkWord(Normalized(static_cast<CellState>(step.before)))).append(" ");
        out.append(ButtonWord(step.button)).append(" ").append(step.joinsPrevious ? kJoinedWord : kNewWord);
        out += '\n';
    }
    out.append(kEndLine).append("\n");
    return out;
}

SavedGameReading ReadSavedGame(std::string_view text) { return SavedGameParser(text).Read(); }

void RestoreGame(GameState& game, const SavedGame& saved) {
    // StartPuzzle sets up the title's solution before the board is copied over, so the counts
    // below compare against it.
    StartPuzzle(game, saved.title);
    game.board = saved.board;
    for (std::size_t i = 0; i < game.board.size(); ++i)
        if (game.board[i] == Full) ++(game.solution[i] == 1 ? game.correctMarks : game.wrongMarks);
    // The saved steps and the count in effect become the history, so undo and redo go on from the
    // loaded board.
    game.history.Restore(saved.steps, saved.stepsInEffect);
}

}  // namespace korv

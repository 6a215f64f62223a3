// The hint's stages: the board each was shown on, the step found at the first, and its cells marked as one step.
#include "game/HintLesson.h"

#include <bit>
#include <cstddef>
#include <span>
#include <string_view>
#include <utility>

#include "game/WrongMark.h"

namespace korv {
namespace {

// The cells of one hint marked as presses joined into one step: the first press's cue alone, every tile, and
// the win test of the last press only, since a picture may be complete before the hint's last dot.
class HintStepEffects final : public PressEffects {
public:
    explicit HintStepEffects(PressEffects& effects) : effects_(effects) {}

    void LastPress() { last_ = true; }

    void requestCue(const char* name) override {
        // By its words: each unit may hold its own copy of the cue's name.
        const bool win = std::string_view(name) == kWinCue;
        if (win ? !last_ : cued_) return;
        cued_ = cued_ || !win;
        effects_.requestCue(name);
    }
    void showTile(int column, int row, CellState state) override { effects_.showTile(column, row, state); }
    void showWinWindow() override {
        if (last_) effects_.showWinWindow();
    }

private:
    PressEffects& effects_;
    bool cued_ = false;
    bool last_ = false;
};

// A left press fills an empty cell, a right one dots it; the fills first.
void MarkStep(GameState& game, const ReasoningStep& step, PressEffects& effects) {
    HintStepEffects joined(effects);
    int left = std::popcount(step.filled | step.blanked);
    HistoryStep history = HistoryStep::New;
    for (const auto& [cells, button] : {std::pair{step.filled, Button::Left}, std::pair{step.blanked, Button::Right}})
        for (int i = 0; i < kBoardSide; ++i) {
            if ((cells >> i & 1u) == 0) continue;
            if (--left == 0) joined.LastPress();
            PressCell(game, button, CellOfLine(step.line, i), joined, history);
            history = HistoryStep::JoinsStroke;
        }
}

}  // namespace

void HintLesson::Forget() {
    shown_ = Shown::Nothing;
    game_ = nullptr;
}

std::optional<HintShown> HintLesson::Press(GameState& game, PressEffects& effects) {
    const bool samePicture = game_ == &game && solution_ == game.solution;
    if (!samePicture || board_ != game.board) shown_ = Shown::Nothing;
    if (!samePicture || !finder_) finder_.emplace(game.clues);
    game_ = &game;
    solution_ = game.solution;

    switch (shown_) {
        case Shown::Nothing: {
            if (PictureComplete(game)) return std::nullopt;
            hint_ = HintShown{};
            hint_.newHint = true;
            if (const std::optional<WrongMark> wrong = FindWrongMark(game)) {
                hint_.stage = HintStage::WrongMark;
                hint_.line = {ClueFamily::Row, wrong->cell.row};
                hint_.wrongCell = wrong->cell;
                hint_.sentence = WrongMarkSentence(wrong->cell, words_);
                shown_ = Shown::WrongMark;
                break;
            }
            grid_.width = game.clues.width;
            grid_.height = game.clues.height;
            for (int column = 0; column < kBoardSide; ++column)
                for (int row = 0; row < kBoardSide; ++row) grid_.at(column, row) = MarkAt(game, {column, row});
            const std::optional<ReasoningStep> step = finder_->Next(grid_);
            if (!step) return std::nullopt;
            hint_.stage = HintStage::Line;
            hint_.line = step->line;
            hint_.step = *step;
            hint_.sentence = LookAtSentence(step->line, words_);
            shown_ = Shown::Line;
            break;
        }
        case Shown::WrongMark: {
            TakeBackWrongMark(game, {hint_.wrongCell, MarkAt(game, hint_.wrongCell)}, effects);
            hint_.stage = HintStage::WrongMarkTakenBack;
            hint_.newHint = false;
            hint_.sentence = WrongMarkTakenBackSentence(hint_.wrongCell, words_);
            shown_ = Shown::Nothing;
            break;
        }
        case Shown::Line: {
            std::array<CellState, kBoardSide> cells{};
            const int length = LineLength(game.clues, hint_.line);
            for (int i = 0; i < length; ++i) cells[static_cast<std::size_t>(i)] = MarkAt(game, CellOfLine(hint_.line, i));
            hint_.stage = HintStage::Cells;
            hint_.filled = hint_.step.filled;
            hint_.blanked = hint_.step.blanked;
            hint_.newHint = false;
            hint_.sentence = ReasonSentence(hint_.step, std::span(cells).first(static_cast<std::size_t>(length)), words_);
            shown_ = Shown::Cells;
            break;
        }
        case Shown::Cells: {
            MarkStep(game, hint_.step, effects);
            hint_.stage = HintStage::Marked;
            hint_.sentence = MarkedSentence(hint_.step, words_);
            shown_ = Shown::Nothing;
            break;
        }
    }
    board_ = game.board;
    return hint_;
}

}  // namespace korv

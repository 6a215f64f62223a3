// What the main window shows of a hint: its line's clue lit, the cells it decides ringed, its sentence at the clue.
#pragma once

#include <array>
#include <cstddef>

#include <QObject>
#include <QString>
#include <QWidget>

#include "game/Board.h"
#include "game/LineReasoning.h"
#include "game/ReasoningStep.h"
#include "ui/Band.h"
#include "ui/Outline.h"

namespace korv {

// Everything it shows goes at the next key, press or wheel anywhere in the program, before that input acts, so
// that H's own press clears the step before and shows the next.
class HintView : public QObject {
public:
    // Its controls are the window's, made hidden; made before the clue labels, the lit strip lies under them.
    explicit HintView(QWidget* window);

    void showLine(LineId line);
    // The cells of `line` that the step fills and those it leaves blank, each stretch of them in one ring.
    void showCells(LineId line, LineCells filled, LineCells blanked);
    // As the toolkit's tool tip, just below the line's clue, until the next input.
    void showSentence(LineId line, const QString& sentence);
    void hide();

    // What is shown, for the window tests: the rings in the order they were placed, and the lit strip.
    int ringsShown() const { return ringsShown_; }
    const ui::Outline* ring(int i) const { return rings_[static_cast<std::size_t>(i)]; }
    const ui::Band* clueStrip() const { return clueStrip_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // A line's cells alternating between filled and blank are one stretch each.
    static constexpr int kMostRings = kBoardSide;

    void ringStretches(LineId line, LineCells cells);

    QWidget* window_;
    ui::Band* clueStrip_;
    std::array<ui::Outline*, kMostRings> rings_{};
    int ringsShown_ = 0;
    bool sentenceShown_ = false;
    bool shown_ = false;
};

}  // namespace korv

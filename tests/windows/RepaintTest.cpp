// Main window: after a game's first paint the clue labels ask for no repaint, and the board only where a cell changes.
#include <gtest/gtest.h>

#include "tests/PaintCounter.h"
#include "tests/windows/GameWindows.h"

namespace korv::test {
namespace {

class Repaints : public GameWindows {
protected:
    void ShowAndWatch() {
        ShowMain();
        Settle();
        for (ui::LabelSet* family : {puzzlemain->bov, puzzlemain->zyk}) family->installEventFilter(&clueLabels);
        puzzlemain->PaintBox1->installEventFilter(&board);
    }

    // Lets every repaint asked for so far happen.
    static void Settle() { QTest::qWait(50); }

    PaintCounter clueLabels;
    PaintCounter board;
};

TEST_F(Repaints, PaintsOfTheGameInPlayRepaintNoClueLabelAndTheBoardOnlyAfterAPress) {
    ShowAndWatch();
    for (int paint = 0; paint < 3; ++paint) puzzlemain->FormPaint();
    Settle();
    EXPECT_EQ(clueLabels.paints, 0);
    EXPECT_EQ(board.paints, 0);  // redrawn exactly as it stood

    Press(Qt::LeftButton, CellCentre(4, 4));
    Press(Qt::RightButton, CellCentre(5, 4));
    puzzlemain->FormPaint();
    Settle();
    EXPECT_EQ(clueLabels.paints, 0);
    EXPECT_GT(board.paints, 0);
}

TEST_F(Repaints, ANewPuzzleRepaintsTheClueLabels) {
    ShowAndWatch();
    Ui().settings.title = "Quill parade";
    puzzlemain->FormPaint();
    Settle();
    EXPECT_GT(clueLabels.paints, 0);
}

}  // namespace
}  // namespace korv::test

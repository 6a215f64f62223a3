// The hint's marks: a strip behind the clue, rings round stretches of cells, and the toolkit's tool tip.
#include "windows/HintView.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QToolTip>

#include "game/BoardGeometry.h"
#include "ui/Zoom.h"
#include "windows/ClueStrips.h"

namespace korv {
namespace {

// Blue, apart from the cursor's red, the error orange and the clue help's yellow; the strip lets its numbers show.
constexpr QRgb kHintRingColour = 0x1E50DC;
constexpr QRgb kHintStripColour = 0xA06E96FF;
// Long enough to read a sentence and look at the board: the next input takes it away anyway.
constexpr int kSentenceShowMilliseconds = 10 * 60 * 1000;

bool IsInput(const QEvent* event) {
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
            return true;
        case QEvent::KeyPress: {
            // A modifier alone belongs to the key that follows it.
            const int key = static_cast<const QKeyEvent*>(event)->key();
            return key != Qt::Key_Shift && key != Qt::Key_Control && key != Qt::Key_Alt && key != Qt::Key_Meta &&
                   key != Qt::Key_AltGr;
        }
        default:
            return false;
    }
}

}  // namespace

HintView::HintView(QWidget* window) : QObject(window), window_(window) {
    clueStrip_ = new ui::Band(window, QColor::fromRgba(kHintStripColour));
    for (ui::Outline*& ring : rings_) ring = new ui::Outline(window, QColor(kHintRingColour));
    qApp->installEventFilter(this);
}

void HintView::showLine(LineId line) {
    ui::Place(clueStrip_, ClueStrip(line.family, line.index));
    clueStrip_->show();
    shown_ = true;
}

void HintView::showCells(LineId line, LineCells filled, LineCells blanked) {
    ringStretches(line, filled);
    ringStretches(line, blanked);
    shown_ = true;
}

void HintView::ringStretches(LineId line, LineCells cells) {
    for (int first = 0; first < kBoardSide && ringsShown_ < kMostRings; ++first) {
        if (!(cells & (LineCells{1} << first))) continue;
        int last = first;
        while (last + 1 < kBoardSide && (cells & (LineCells{1} << (last + 1)))) ++last;
        const Cell from = CellOfLine(line, first);
        const Cell to = CellOfLine(line, last);
        ui::Outline* ring = rings_[static_cast<std::size_t>(ringsShown_++)];
        ui::Place(ring, QRect(QPoint(OutlineStart(from.column), OutlineStart(from.row)),
                              QPoint(OutlineStart(to.column) + kOutlineSide - 1, OutlineStart(to.row) + kOutlineSide - 1)));
        ring->show();
        first = last;
    }
}

void HintView::showSentence(LineId line, const QString& sentence) {
    const QRect clue = ClueStrip(line.family, line.index);
    // The toolkit puts its tip a little below and right of the place it is given.
    QToolTip::showText(window_->mapToGlobal(ui::Zoomed(clue.bottomLeft())), sentence, window_, QRect(),
                       kSentenceShowMilliseconds);
    sentenceShown_ = true;
    shown_ = true;
}

void HintView::hide() {
    if (!shown_) return;
    shown_ = false;
    clueStrip_->hide();
    for (int i = 0; i < ringsShown_; ++i) rings_[static_cast<std::size_t>(i)]->hide();
    ringsShown_ = 0;
    if (sentenceShown_) QToolTip::hideText();
    sentenceShown_ = false;
}

bool HintView::eventFilter(QObject* watched, QEvent* event) {
    if (shown_ && IsInput(event)) hide();
    return QObject::eventFilter(watched, event);
}

}  // namespace korv

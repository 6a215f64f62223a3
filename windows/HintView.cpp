// The hint's marks: a strip behind the clue, rings round stretches of cells, and the toolkit's tool tip.
#include "windows/HintView.h"

#include <utility>

#include <QApplication>
#include <QEvent>
#include <QFont>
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

// The toolkit's own, as it was before the hint first changed it.
const QFont& ToolTipFont() {
    static const QFont face = QToolTip::font();
    return face;
}

// A point size grows as a pixel size does: the toolkit's tip face is given in points.
QFont GrownWithZoom(QFont face) {
    if (face.pixelSize() > 0)
        face.setPixelSize(face.pixelSize() * ui::Zoom());
    else
        face.setPointSizeF(face.pointSizeF() * ui::Zoom());
    return face;
}

}  // namespace

HintView::HintView(QWidget* window, std::function<void()> gone)
    : QObject(window), window_(window), gone_(std::move(gone)) {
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
    // The words grow with the zoom, as every text of the game does; other tips keep the toolkit's size.
    QToolTip::setFont(GrownWithZoom(ToolTipFont()));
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
    if (sentenceShown_) {
        QToolTip::hideText();
        QToolTip::setFont(ToolTipFont());
    }
    sentenceShown_ = false;
    gone_();
}

bool HintView::eventFilter(QObject* watched, QEvent* event) {
    if (shown_ && IsInput(event)) hide();
    return QObject::eventFilter(watched, event);
}

}  // namespace korv

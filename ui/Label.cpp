// Transparent text label: font resolution, fitted width, the ink's place and change-only repaints.
#include "ui/Label.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>

#include <QEvent>
#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QScreen>

#include "ui/AccessibleControls.h"
#include "ui/Zoom.h"

namespace korv::ui {

// The old desktop fonts are not on Linux, and fontconfig would pick a face of other widths.
// Naming the twin of Arial, which fontconfig would find, spares the toolkit a fallback search.
QStringList LinuxFamilies(const QStringList& families) {
    QStringList mapped;
    for (const QString& family : families) {
        if (family == QLatin1String("MS Sans Serif") || family == QLatin1String("Arial"))
            mapped << QStringLiteral("Liberation Sans");
        else if (family == QLatin1String("MS Serif"))
            mapped << QStringLiteral("Liberation Serif");
        else
            mapped << family;
    }
    return mapped;
}

namespace {

// Drawn from the origin n + phase (device pixels, n whole), the text's ink is the columns n + left up to n + right:
// every column that any of it darkens, so that a text centred by them leaves as much blank at either side.
struct InkAcross {
    qreal phase = 0;
    int left = 0;
    int right = 0;
};

// The toolkit's glyph positions within a pixel.
constexpr int kPhases = 4;

InkAcross MeasureSharpestInk(const QFont& face, const QString& text, qreal ratio) {
    const QFontMetricsF metrics(face);
    // Room for the bearings past the advance on either side, which are less than the line's height.
    const int margin = static_cast<int>(std::ceil(metrics.height() * ratio));
    const QSize size(static_cast<int>(std::ceil(metrics.horizontalAdvance(text) * ratio)) + 2 * margin,
                     static_cast<int>(std::ceil(metrics.height() * ratio)));
    // Black on white, blended as on the window: the toolkit's text blending is not linear in the glyph's coverage.
    QImage surface(size, QImage::Format_RGB32);
    surface.setDevicePixelRatio(ratio);
    InkAcross sharpest;
    std::int64_t mostConcentrated = -1;
    for (int step = 0; step < kPhases; ++step) {
        const qreal phase = qreal(step) / kPhases;
        surface.fill(Qt::white);
        QPainter painter(&surface);
        painter.setFont(face);
        painter.setPen(Qt::black);
        painter.drawText(QPointF((margin + phase) / ratio, metrics.ascent()), text);
        painter.end();
        // The sum of squared darkness: the same ink spread over more pixels, paler, sums to less.
        std::int64_t concentration = 0;
        int left = size.width();
        int right = 0;
        for (int x = 0; x < size.width(); ++x) {
            int darkest = 0;
            for (int y = 0; y < size.height(); ++y) {
                const int dark = 255 - qGray(surface.pixel(x, y));
                concentration += dark * dark;
                darkest = std::max(darkest, dark);
            }
            if (darkest == 0) continue;
            left = std::min(left, x);
            right = x + 1;
        }
        if (concentration > mostConcentrated && right > 0) {
            mostConcentrated = concentration;
            sharpest = {phase, left - margin, right - margin};
        }
    }
    return sharpest;
}

// Of the phases the toolkit places glyphs at, the one at which the text's ink is most concentrated, and its columns
// there. A stem narrower than a pixel, as the narrow face's are at nine pixels, drawn half a pixel aside shows as two
// grey columns. `face` is at the size it is drawn at, unstruck or struck alike, and `ratio` the device pixel ratio.
InkAcross SharpestInk(QFont face, const QString& text, qreal ratio) {
    // The text alone: a line through it would widen its ink to its advance, and move it as the line comes and goes.
    face.setStrikeOut(false);
    // A clue strip draws the same few numbers in its two faces over and over, and each measure draws the text four
    // times.
    static QHash<QString, InkAcross> known;
    const QString key = face.key() + QLatin1Char('|') + QString::number(ratio) + QLatin1Char('|') + text;
    auto found = known.constFind(key);
    if (found == known.constEnd()) found = known.insert(key, MeasureSharpestInk(face, text, ratio));
    return *found;
}

// The most characters a fitted label lays out: far more than the widest screen shows of any
// real text, and few enough that even marks that take no room (which Qt lays out slowly) cost
// little however long the text is.
constexpr qsizetype kMostLaidOut = 4096;

// A prefix that does not split a character made of two UTF-16 units.
QString prefix(const QString& text, qsizetype length) {
    if (length < text.size() && text.at(length - 1).isHighSurrogate()) ++length;
    return text.left(length);
}

}  // namespace

Label::Label(QWidget* parent, QRect box, const LabelStyle& style, const QString& text)
    : QWidget(parent),
      text_(text),
      styleColour_(style.colour),
      alignment_(style.alignment),
      fitWidthToText_(style.fitWidthToText),
      inkTop_(style.inkTop),
      inkInset_(style.inkInset) {
    // Before anything asks for its view: the toolkit keeps the first one it makes.
    InstallScreenReaderViews();
    setFont(Zoomed(FontOf(style)));
    Place(this, box);
    fitWidth();
}

QFont Label::FontOf(const LabelStyle& style) {
    QFont font;
    font.setFamilies(LinuxFamilies(style.families));
    font.setPixelSize(style.pixelSize);
    font.setBold(style.bold);
    if (style.letterSpacing != 0) font.setLetterSpacing(QFont::AbsoluteSpacing, style.letterSpacing);
    int strategy = QFont::PreferDefault;
    if (!style.fallbackFaces) strategy |= QFont::NoFontMerging;
    if (!style.shaped) strategy |= QFont::PreferNoShaping;
    if (strategy != QFont::PreferDefault) font.setStyleStrategy(QFont::StyleStrategy(strategy));
    return font;
}

void Label::setText(const QString& text) {
    if (text == text_) return;
    text_ = text;
    fitWidth();
    update();
}

void Label::setLook(std::optional<QColor> colour, bool struckOut) {
    if (colour == lookColour_ && struckOut == struckOut_) return;
    lookColour_ = colour;
    struckOut_ = struckOut;
    // An empty label shows no look, and its repaint would repaint what lies below it for nothing.
    if (!text_.isEmpty()) update();
}

void Label::paintEvent(QPaintEvent*) {
    // Most clue slots are empty, and a painter costs more than the nothing they show.
    if (text_.isEmpty()) return;
    QPainter painter(this);
    painter.setPen(lookColour_ ? *lookColour_ : styleColour_.value_or(palette().color(QPalette::WindowText)));
    // On the painter's copy: the owner may give the label another face at any time, and the line stays.
    if (struckOut_) {
        QFont struck = font();
        struck.setStrikeOut(true);
        painter.setFont(struck);
    }
    const QString& shown = cut_ ? visiblePart_ : text_;
    const Qt::Alignment alignment = cut_ ? (alignment_ & Qt::AlignVertical_Mask) | Qt::AlignLeft : alignment_;
    DrawLabelText(painter, this, rect(), shown, alignment, inkTop_, inkInset_);
}

void DrawLabelText(QPainter& painter, const QWidget* device, QRect box, const QString& text, Qt::Alignment alignment,
                   std::optional<int> inkTop, std::optional<int> inkInset) {
    if (!inkTop && !inkInset) {
        painter.drawText(box, int(alignment) | Qt::TextSingleLine, text);
        return;
    }
    QRectF placed = box;
    Qt::Alignment placedAlignment = alignment;
    if (inkTop) {
        // A whole-pixel baseline that puts the ink's top row at inkTop; a text aligned to the top has its
        // baseline one ascent below the box's top, so the box is moved by what that leaves over.
        const QFontMetricsF metrics(painter.font(), device);
        const qreal baseline = *inkTop * Zoom() - std::floor(metrics.tightBoundingRect(text).top());
        placed.moveTop(box.top() + baseline - metrics.ascent());
        placedAlignment = (placedAlignment & Qt::AlignHorizontal_Mask) | Qt::AlignTop;
    }
    if (inkInset) {
        // The origin's whole device pixel puts the ink's edge, or its middle, as near the aligned place as whole
        // pixels allow; its phase is the one that draws the text sharpest.
        const qreal ratio = device->devicePixelRatioF();
        const InkAcross ink = SharpestInk(painter.font(), text, ratio);
        const qreal inset = *inkInset * Zoom();
        const Qt::Alignment horizontal = alignment & Qt::AlignHorizontal_Mask;
        qreal whole = std::round((box.left() + inset) * ratio) - ink.left;
        if (horizontal & Qt::AlignRight)
            whole = std::round((box.left() + box.width() - inset) * ratio) - ink.right;
        else if (horizontal & Qt::AlignHCenter)
            whole = std::round((box.left() + box.width() / 2.0) * ratio - (ink.left + ink.right) / 2.0);
        placed.moveLeft((whole + ink.phase) / ratio);
        placedAlignment = (placedAlignment & Qt::AlignVertical_Mask) | Qt::AlignLeft;
    }
    painter.drawText(placed, int(placedAlignment) | Qt::TextSingleLine, text);
}

void Label::showEvent(QShowEvent*) { fitWidth(); }

void Label::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange) fitWidth();
}

void Label::fitWidth() {
    // Measuring loads the font, which the labels of windows still hidden at start-up do not need yet.
    if (!fitWidthToText_ || !isVisible()) return;
    const QScreen* onScreen = screen();
    const QWidget* top = window();
    // From the label's left edge on the screen to the work area's right edge, less the frame's right border;
    // and never more than a window as wide as the work area leaves, should the window stand left of it.
    const int frameLeft = top->geometry().left() - top->frameGeometry().left();
    const int frameRight = top->frameGeometry().right() - top->geometry().right();
    const int inWindow = mapTo(top, QPoint(0, 0)).x();
    const int left = top->geometry().x() + inWindow;
    const QRect available = onScreen == nullptr ? QRect() : onScreen->availableGeometry();
    const int windowRoom = onScreen == nullptr
                               ? std::numeric_limits<int>::max()
                               : std::max(0, std::min(available.right() + 1 - frameRight - left,
                                                      available.width() - frameLeft - frameRight - inWindow));
    // The box is in whole game pixels: the room floored, so that the box never passes the edge, and the text's
    // width rounded up, so that the box holds all of it.
    const int zoom = Zoom();
    const int room = windowRoom / zoom;
    QString part = text_.size() > kMostLaidOut ? prefix(text_, kMostLaidOut) : text_;
    const int width = fontMetrics().horizontalAdvance(part);
    const bool tooWide = width > room * zoom;
    cut_ = tooWide || part.size() < text_.size();
    // A cut text ends in an ellipsis, so that it reads as cut rather than as the whole title.
    if (!cut_)
        visiblePart_ = QString();
    else if (tooWide)
        visiblePart_ = fontMetrics().elidedText(part, Qt::ElideRight, room * zoom);
    else
        visiblePart_ = std::move(part);
    Resize(this, QSize(tooWide ? room : (width + zoom - 1) / zoom, PlacedBox(this)->height()));
}

}  // namespace korv::ui

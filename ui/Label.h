// Transparent text label: a fixed box, or a width that follows the text from a fixed left edge.
#pragma once

#include <optional>

#include <QColor>
#include <QFont>
#include <QString>
#include <QStringList>
#include <QWidget>

class QPainter;

namespace korv::ui {

// The families with the old desktop's names replaced by their metric twins on Linux. Any family
// that is not installed costs the toolkit a search for a stand-in before it tries the next.
QStringList LinuxFamilies(const QStringList& families);

struct LabelStyle {
    QStringList families = {};  // first found wins; Windows-only names map to metric twins
    int pixelSize = 9;
    bool bold = false;
    std::optional<QColor> colour = std::nullopt;  // none: the palette's window-text colour
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop;
    bool fitWidthToText = false;
    double letterSpacing = 0;  // pixels added between characters, or taken away
    // The text's top row of ink this many pixels below the box's top, in place of the vertical alignment.
    // Faces keep different room above their letters, so texts of two faces aligned to the top do not line up.
    std::optional<int> inkTop = std::nullopt;
    // The text's ink, rather than its advance, aligned by the horizontal alignment this many pixels in from the box's
    // side (centred: on the box's middle). Digits keep different room beside their ink, in two faces the more so,
    // and numbers aligned by their advances do not end on one edge.
    std::optional<int> inkInset = std::nullopt;
    // Off: a character the face lacks shows as its missing-glyph box rather than in another face. For texts
    // of characters every face has, such as digits: finding the other faces costs each face's first load.
    bool fallbackFaces = true;
    // Off: drawn glyph by glyph, without the face's substitutions and kerning, which a text of single
    // characters never uses; shaping would load the face's layout tables and build a plan for them.
    bool shaped = true;
};

// Draws `text` in `box` (the control's own pixels) with the painter's face and pen, as every label draws:
// aligned, with its ink's top row `inkTop` game pixels below the box's top, and its ink aligned `inkInset` game
// pixels in from the box's side. `device` gives the metrics' DPI and the device pixels.
void DrawLabelText(QPainter& painter, const QWidget* device, QRect box, const QString& text, Qt::Alignment alignment,
                   std::optional<int> inkTop, std::optional<int> inkInset);

class Label : public QWidget {
public:
    // The box and the style's sizes are in the game's pixels. With fitWidthToText the box's width is replaced by
    // the text's, in whole game pixels, from the label's first show on, but stops where its window, at its place
    // at that moment, would pass the right edge of the screen's work area; a text cut there shows its beginning
    // and an ellipsis.
    Label(QWidget* parent, QRect box, const LabelStyle& style, const QString& text = {});

    // The face that a label of this style draws with, at the game's pixel size.
    static QFont FontOf(const LabelStyle& style);
    // Fits a fitted width again to the room its window leaves at the window's place now.
    void fitToScreen() { fitWidth(); }

    const QString& text() const { return text_; }
    // Repaints only when the text differs from the one shown.
    void setText(const QString& text);
    // The text's colour (none: the style's, else the palette's window-text colour) and a line through it.
    // Repaints only when either differs from the look shown.
    void setLook(std::optional<QColor> colour, bool struckOut);

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    // A new face (a new zoom among others) gives a fitted text a new width.
    void changeEvent(QEvent* event) override;

private:
    void fitWidth();

    QString text_;
    // Only the part of a cut text that reaches past the box's edge, so a paint lays out no more.
    QString visiblePart_;
    bool cut_ = false;
    std::optional<QColor> styleColour_;
    std::optional<QColor> lookColour_;
    bool struckOut_ = false;
    Qt::Alignment alignment_;
    bool fitWidthToText_;
    std::optional<int> inkTop_;
    std::optional<int> inkInset_;
};

}  // namespace korv::ui

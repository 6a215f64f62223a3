// Transparent text label: font resolution, fitted width and change-only repaints.
#include "ui/Label.h"

#include <QPainter>

namespace korv::ui {

namespace {

// The old desktop fonts are not on Linux, and fontconfig would pick a face of other widths.
QStringList linuxFamilies(const QStringList& families) {
    QStringList mapped;
    for (const QString& family : families) {
        if (family == QLatin1String("MS Sans Serif"))
            mapped << QStringLiteral("Liberation Sans");
        else if (family == QLatin1String("MS Serif"))
            mapped << QStringLiteral("Liberation Serif");
        else
            mapped << family;
    }
    return mapped;
}

}  // namespace

Label::Label(QWidget* parent, QRect box, const LabelStyle& style, const QString& text)
    : QWidget(parent),
      text_(text),
      colour_(style.colour),
      alignment_(style.alignment),
      fitWidthToText_(style.fitWidthToText) {
    QFont font;
    font.setFamilies(linuxFamilies(style.families));
    font.setPixelSize(style.pixelSize);
    font.setBold(style.bold);
    setFont(font);
    setGeometry(box);
    fitWidth();
}

void Label::setText(const QString& text) {
    if (text == text_) return;
    text_ = text;
    fitWidth();
    update();
}

void Label::paintEvent(QPaintEvent*) {
    // Most clue slots are empty, and a painter costs more than the nothing they show.
    if (text_.isEmpty()) return;
    QPainter painter(this);
    painter.setPen(colour_.value_or(palette().color(QPalette::WindowText)));
    painter.drawText(rect(), int(alignment_) | Qt::TextSingleLine, text_);
}

void Label::showEvent(QShowEvent*) { fitWidth(); }

void Label::fitWidth() {
    // Measuring loads the font, which the labels of windows still hidden at start-up do not need yet.
    if (fitWidthToText_ && isVisible()) resize(fontMetrics().horizontalAdvance(text_), height());
}

}  // namespace korv::ui

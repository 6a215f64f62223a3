// Many small transparent text labels drawn by one control: each keeps its name, box, text, face and look.
#pragma once

#include <optional>
#include <vector>

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>
#include <QWidget>

#include "ui/Label.h"

namespace korv::ui {

// A control of its own for each label costs the window its making, showing and a painter at every paint;
// here the labels are entries of one control that covers their boxes, drawn as a Label draws them. A change
// of an entry's text, face or look repaints its box alone, and only when it changes what is shown.
class LabelSet : public QWidget {
    struct Shown {
        QString name;
        QRect box;  // in the control's game pixels
        QString text;
        int face = 0;  // into faces_
        std::optional<QColor> lookColour;
        bool struckOut = false;
    };

public:
    struct Entry {
        QString name;  // what the label is known by, e.g. "bov01x01"
        QRect box;     // in the window's game pixels
    };

    // All entries of one style: its face, colour, alignment, ink top and ink inset (fitted widths are not offered).
    LabelSet(QWidget* parent, const LabelStyle& style, std::vector<Entry> entries);

    int count() const { return static_cast<int>(labels_.size()); }
    // The entry of that name, or -1.
    int find(const QString& name) const;
    const QString& name(int entry) const { return labels_[Index(entry)].name; }
    const QString& text(int entry) const { return labels_[Index(entry)].text; }
    // The entry's box in its window's pixels, as a label's geometry would be.
    QRect box(int entry) const;

    void setText(int entry, const QString& text);
    // Draws the entry with `face`, given at the game's pixel size, from now on.
    void setFace(int entry, const QFont& face);
    // The text's colour (none: the style's, else the palette's window-text colour) and a line through it.
    // Inline: a paint of the game in play sets all 240 looks again, nearly always as they are.
    void setLook(int entry, const std::optional<QColor>& colour, bool struckOut) {
        Shown& label = labels_[Index(entry)];
        if (struckOut != label.struckOut || colour != label.lookColour) changeLook(label, colour, struckOut);
    }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    static std::size_t Index(int entry) { return static_cast<std::size_t>(entry); }
    void changeLook(Shown& label, const std::optional<QColor>& colour, bool struckOut);
    void repaint(const Shown& label);

    std::vector<Shown> labels_;
    // The few faces the entries draw with, at the game's pixel size; an entry names one by its index.
    std::vector<QFont> faces_;
    std::optional<QColor> styleColour_;
    Qt::Alignment alignment_;
    std::optional<int> inkTop_;
    std::optional<int> inkInset_;
};

}  // namespace korv::ui

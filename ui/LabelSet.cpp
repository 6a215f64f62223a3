// Label set: one control's entries, each repainted in its own box only when what it shows changes.
#include "ui/LabelSet.h"

#include <algorithm>

#include <QPaintEvent>
#include <QPainter>

#include "ui/Zoom.h"

namespace korv::ui {

LabelSet::LabelSet(QWidget* parent, const LabelStyle& style, std::vector<Entry> entries)
    : QWidget(parent), faces_{Label::FontOf(style)}, styleColour_(style.colour), alignment_(style.alignment),
      inkTop_(style.inkTop), inkInset_(style.inkInset) {
    QRect covered;
    for (const Entry& entry : entries) covered |= entry.box;
    labels_.reserve(entries.size());
    for (Entry& entry : entries) {
        Shown& label = labels_.emplace_back();
        label.name = std::move(entry.name);
        label.box = entry.box.translated(-covered.topLeft());
    }
    Place(this, covered);
}

int LabelSet::find(const QString& name) const {
    const auto found = std::ranges::find(labels_, name, &Shown::name);
    return found == labels_.end() ? -1 : static_cast<int>(found - labels_.begin());
}

QRect LabelSet::box(int entry) const { return Zoomed(labels_[Index(entry)].box).translated(pos()); }

void LabelSet::setText(int entry, const QString& text) {
    Shown& label = labels_[Index(entry)];
    if (label.text == text) return;
    // Both the old text and the new are in the box, so one repaint of it covers both; one of them shows.
    label.text = text;
    update(Zoomed(label.box));
}

void LabelSet::setFace(int entry, const QFont& face) {
    auto known = std::ranges::find(faces_, face);
    if (known == faces_.end()) known = faces_.insert(faces_.end(), face);
    Shown& label = labels_[Index(entry)];
    const int index = static_cast<int>(known - faces_.begin());
    if (std::exchange(label.face, index) != index) repaint(label);
}

void LabelSet::changeLook(Shown& label, const std::optional<QColor>& colour, bool struckOut) {
    label.lookColour = colour;
    label.struckOut = struckOut;
    repaint(label);
}

void LabelSet::repaint(const Shown& label) {
    // An empty box shows no face or look, and its repaint would repaint what lies below it for nothing.
    if (!label.text.isEmpty()) update(Zoomed(label.box));
}

void LabelSet::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QColor plain = styleColour_.value_or(palette().color(QPalette::WindowText));
    // The faces at the zoom, made once a paint rather than once a label.
    std::vector<QFont> zoomed;
    zoomed.reserve(faces_.size());
    for (const QFont& face : faces_) zoomed.push_back(Zoomed(face));
    for (const Shown& label : labels_) {
        const QRect box = Zoomed(label.box);
        if (label.text.isEmpty() || !event->region().intersects(box)) continue;
        painter.setPen(label.lookColour.value_or(plain));
        QFont face = zoomed[static_cast<std::size_t>(label.face)];
        if (label.struckOut) face.setStrikeOut(true);
        painter.setFont(face);
        // As a control of its own would be: nothing of a label reaches past its box.
        painter.setClipRect(box);
        DrawLabelText(painter, this, box, label.text, alignment_, inkTop_, inkInset_);
    }
}

}  // namespace korv::ui

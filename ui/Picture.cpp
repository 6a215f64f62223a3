// Picture control: lazy decoding, fitting and unscaled drawing.
#include "ui/Picture.h"

#include <utility>

#include <QEvent>
#include <QPainter>

#include "ui/Zoom.h"

namespace korv::ui {

Picture::Picture(QWidget* parent, QPoint place, ImageSource source)
    : Clickable(parent), source_(std::move(source)), fitted_(true) {
    Place(this, QRect(place, QSize(0, 0)));
}

Picture::Picture(QWidget* parent, QRect box, ImageSource source)
    : Clickable(parent), source_(std::move(source)), fitted_(false) {
    Place(this, box);
}

bool Picture::event(QEvent* event) {
    // A fitted control must have its size before it is first drawn, as its window's size follows it.
    if (fitted_ && event->type() == QEvent::Show) load();
    return Clickable::event(event);
}

void Picture::paintEvent(QPaintEvent*) {
    const QImage& shown = pixels();
    QPainter painter(this);
    // Without smoothing, a whole-number scale draws each pixel as an exact block.
    if (Zoom() != 1) painter.scale(Zoom(), Zoom());
    painter.drawImage(QPoint(0, 0), shown);
}

void Picture::load() {
    if (loaded_) return;
    loaded_ = true;
    const korv::RgbImage decoded = source_();
    source_ = nullptr;
    if (fitted_) Resize(this, QSize(decoded.width, decoded.height));
    // Converted here, so that the 400 tile copies of a board paint find their source ready without a check.
    if (!decoded.empty()) {
        const QImage view(decoded.rgb.data(), decoded.width, decoded.height, decoded.width * 3, QImage::Format_RGB888);
        pixels_ = view.convertToFormat(QImage::Format_RGB32);
    }
}

Picture* PictureButton(QWidget* parent, QPoint place, ImageSource source, const QString& name,
                       const QString& description, std::function<void()> onClick) {
    auto* button = new Picture(parent, place, std::move(source));
    button->setPointingHand(true);
    button->setClickHandler(std::move(onClick));
    button->describe(name, description);
    button->reachByTab();
    return button;
}

}  // namespace korv::ui

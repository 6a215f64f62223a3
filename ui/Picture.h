// Picture control: a decoded image drawn at the control's top-left, each pixel a block of the zoom's size; optionally a button.
#pragma once

#include <functional>

#include <QImage>
#include <QString>

#include "ui/Clickable.h"
#include "ui/ImageSource.h"

namespace korv::ui {

class Picture : public Clickable {
public:
    // Places and boxes in the game's pixels. Fitted: the control takes the picture's size when it is first
    // shown or its pixels are first asked for; until then it is empty.
    Picture(QWidget* parent, QPoint place, ImageSource source);
    // Fixed box: whatever of the picture lies outside it is cut off.
    Picture(QWidget* parent, QRect box, ImageSource source);

    // The picture as opaque 32-bit RGB, what the control draws and a paint box copies; also for a hidden
    // control. Decoded on first use, and only the converted pixels are kept.
    const QImage& pixels() {
        if (!loaded_) load();
        return pixels_;
    }

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void load();

    ImageSource source_;
    bool fitted_;
    bool loaded_ = false;
    QImage pixels_;
};

// A picture that works as a button: the pointing hand, a click handler, Tab's reach, and what a screen reader says of it.
Picture* PictureButton(QWidget* parent, QPoint place, ImageSource source, const QString& name,
                       const QString& description, std::function<void()> onClick);

}  // namespace korv::ui

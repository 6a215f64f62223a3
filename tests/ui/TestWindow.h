// Shared test helpers: synthetic pictures and a plain-coloured top-level window to grab.
#pragma once

#include <functional>
#include <ostream>

#include <QImage>
#include <QPalette>
#include <QRect>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include "media/RgbImage.h"

// Readable failure messages for boxes.
inline void PrintTo(const QRect& r, std::ostream* out) {
    *out << "(" << r.x() << "," << r.y() << " " << r.width() << "x" << r.height() << ")";
}

namespace korv::ui::test {

inline constexpr QRgb kBackground = 0xFF0A141E;

// Every pixel distinct from its neighbours and from kBackground.
inline korv::RgbImage makeImage(int width, int height) {
    korv::RgbImage image{width, height, {}};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.rgb.insert(image.rgb.end(), {std::uint8_t(200 + x), std::uint8_t(100 + 10 * y), std::uint8_t(50)});
    return image;
}

inline QRgb pixelOf(const korv::RgbImage& image, int x, int y) {
    const std::uint8_t* p = image.pixel(x, y);
    return qRgb(p[0], p[1], p[2]);
}

// The image as opaque 32-bit RGB, the form in which a picture hands its pixels to a paint box.
inline QImage rgb32Of(const korv::RgbImage& image) {
    QImage pixels(image.width, image.height, QImage::Format_RGB32);
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) pixels.setPixel(x, y, pixelOf(image, x, y));
    return pixels;
}

class TestWindow : public QWidget {
public:
    explicit TestWindow(QSize size = {40, 30}) {
        QPalette colours = palette();
        colours.setColor(QPalette::Window, QColor::fromRgb(kBackground));
        setPalette(colours);
        resize(size);
    }

    bool showAndWait() {
        show();
        return QTest::qWaitForWindowExposed(this);
    }

    QImage grabbed() { return grab().toImage().convertToFormat(QImage::Format_RGB32); }

    QWindow* native() { return windowHandle(); }
};

}  // namespace korv::ui::test

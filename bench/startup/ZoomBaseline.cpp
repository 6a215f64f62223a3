// Zoom baseline: the baseline's one picture in a window that Ctrl+= and Ctrl+- grow and shrink by whole numbers.
#include <algorithm>
#include <array>

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QPainter>
#include <QWidget>

#include "media/Assets.h"
#include "media/JpegDecoder.h"

namespace {

constexpr int kMostZoom = 4;

// Each pixel of `rgb` as a zoom x zoom block.
QImage Blown(const korv::RgbImage& rgb, int zoom) {
    QImage out(rgb.width * zoom, rgb.height * zoom, QImage::Format_RGB32);
    for (int y = 0; y < out.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            const std::uint8_t* p = rgb.pixel(x / zoom, y / zoom);
            line[x] = qRgb(p[0], p[1], p[2]);
        }
    }
    return out;
}

// The picture at every zoom is made before the window shows, so that a step costs only what the toolkit
// and the X server take to resize a window and put that many pixels on screen.
class ZoomedPicture : public QWidget {
public:
    explicit ZoomedPicture(const korv::RgbImage& rgb) {
        for (int zoom = 1; zoom <= kMostZoom; ++zoom) images_[zoom] = Blown(rgb, zoom);
        setAttribute(Qt::WA_OpaquePaintEvent);
        ZoomTo(1);
    }

private:
    void ZoomTo(int zoom) {
        zoom_ = std::clamp(zoom, 1, kMostZoom);
        setFixedSize(images_[zoom_].size());
        update();
    }

    void keyPressEvent(QKeyEvent* event) override {
        if (event->modifiers() != Qt::ControlModifier) return;
        if (event->key() == Qt::Key_Equal) ZoomTo(zoom_ + 1);
        if (event->key() == Qt::Key_Minus) ZoomTo(zoom_ - 1);
    }

    void paintEvent(QPaintEvent* event) override {
        QPainter painter(this);
        painter.drawImage(event->rect().topLeft(), images_[zoom_], event->rect());
    }

    std::array<QImage, kMostZoom + 1> images_;
    int zoom_ = 1;
};

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    const korv::DecodedPicture picture = korv::DecodeJpeg(korv::FindAsset("main/achtergrond.jpg"));
    ZoomedPicture window(picture.image);
    window.move(225, 94);
    window.show();
    return QApplication::exec();
}

// Start-up baseline: the smallest Qt Widgets program that shows one 348 x 348 window with one picture.
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPixmap>

#include "media/Assets.h"
#include "media/JpegDecoder.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    // The game's own background, decoded the way the game decodes it.
    const korv::DecodedPicture picture = korv::DecodeJpeg(korv::FindAsset("main/achtergrond.jpg"));
    const korv::RgbImage& rgb = picture.image;
    const QImage image(rgb.rgb.data(), rgb.width, rgb.height, rgb.width * 3, QImage::Format_RGB888);
    QLabel window;
    window.setPixmap(QPixmap::fromImage(image));
    window.setFixedSize(348, 348);
    window.move(225, 94);
    window.show();
    return QApplication::exec();
}

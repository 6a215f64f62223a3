// The window of the baseline and its floors: the game's background in one 348 x 348 label at the game's place.
#pragma once

#include <QImage>
#include <QLabel>
#include <QPixmap>

#include "media/Assets.h"
#include "media/JpegDecoder.h"

namespace korv::bench {

// Decoded the way the game decodes it.
inline void ShowBackground(QLabel& window) {
    const DecodedPicture picture = DecodeJpeg(FindAsset("main/achtergrond.jpg"));
    const RgbImage& rgb = picture.image;
    const QImage image(rgb.rgb.data(), rgb.width, rgb.height, rgb.width * 3, QImage::Format_RGB888);
    window.setPixmap(QPixmap::fromImage(image));
    window.setFixedSize(348, 348);
    window.move(225, 94);
    window.show();
}

}  // namespace korv::bench

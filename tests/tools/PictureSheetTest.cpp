// docs/generated.png is what puzzle-sheet draws now: a change of the generator or the sheet must update it.
#include "tools/picturesheet/PictureSheet.h"

#include <gtest/gtest.h>

#include <QImage>

namespace korv {
namespace {

TEST(PictureSheet, TheReadmesPictureIsUpToDate) {
    const QImage stored(QStringLiteral(PUZZLE_SOURCE_DIR "/docs/generated.png"));
    ASSERT_FALSE(stored.isNull()) << "docs/generated.png cannot be read";
    const QImage drawn = RenderPictureSheet();
    EXPECT_TRUE(stored.convertToFormat(QImage::Format_RGB32) == drawn)
        << "docs/generated.png is out of date: build/tools/picturesheet/puzzle-sheet docs/generated.png";
}

}  // namespace
}  // namespace korv

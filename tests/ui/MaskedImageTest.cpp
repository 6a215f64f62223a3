// Masked image of the program icon: the toolkit's colours, and clear where the icon's mask says so.
#include "ui/MaskedImage.h"

#include <gtest/gtest.h>

#include "media/AssetPicture.h"
#include "media/Assets.h"

namespace korv::ui::test {
namespace {

// The toolkit's reader gives the colour rows but takes a 24-bit icon for opaque all over: its mask is not read.
TEST(MaskedImage, ReadsTheProgramIconsColoursAsTheToolkitDoesAndClearsWhatItsMaskHides) {
    const std::span<const std::uint8_t> bytes = FindAsset("icon/mainicon.ico");
    const QImage expected =
        QImage::fromData(bytes.data(), static_cast<int>(bytes.size()), "ICO").convertToFormat(QImage::Format_ARGB32);
    ASSERT_FALSE(expected.isNull());
    const DecodedIcon icon = AssetIcon("icon/mainicon.ico");
    ASSERT_TRUE(icon.ok()) << icon.error;
    const QImage ours = MaskedImage(icon.colour, icon.opaque);
    ASSERT_EQ(ours.size(), expected.size());
    int clear = 0;
    for (int y = 0; y < ours.height(); ++y)
        for (int x = 0; x < ours.width(); ++x) {
            const QRgb got = ours.pixel(x, y);
            if (qAlpha(got) == 0) {
                ++clear;
                // Under a set mask bit an icon stores black, which is what leaves the screen showing.
                ASSERT_EQ(expected.pixel(x, y), qRgb(0, 0, 0)) << x << "," << y;
            } else {
                ASSERT_EQ(got, expected.pixel(x, y)) << x << "," << y;
            }
        }
    for (const QPoint corner : {QPoint(0, 0), QPoint(31, 0), QPoint(0, 31), QPoint(31, 31)})
        EXPECT_EQ(qAlpha(ours.pixel(corner)), 0) << corner.x() << "," << corner.y();
    EXPECT_EQ(qAlpha(ours.pixel(16, 16)), 255);
    EXPECT_GT(clear, 0);
}

TEST(MaskedImage, IsNullForAnEmptyOrMismatchedPicture) {
    EXPECT_TRUE(MaskedImage(RgbImage{}, {}).isNull());
    const RgbImage oneByTwo{1, 2, {1, 2, 3, 4, 5, 6}};
    EXPECT_TRUE(MaskedImage(oneByTwo, {true}).isNull());
    EXPECT_FALSE(MaskedImage(oneByTwo, {true, false}).isNull());
}

}  // namespace
}  // namespace korv::ui::test

// JpegDecoder: baseline and progressive files made by libjpeg's compressor, and refused inputs.
#include "media/JpegDecoder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tools/assetgen/JpegEncoder.h"

namespace korv {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Smooth, so that quality-95 compression stays within a few levels of every pixel.
RgbImage Gradient(int width, int height) {
    // Pixels are row-major at 3 bytes each, the layout that pixel() indexes.
    RgbImage image{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 3)};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            std::uint8_t* p = image.rgb.data() + (static_cast<std::size_t>(y) * width + x) * 3;
            // x / width is below 1, so red and green stay within 30..219 and blue stays within
            // 101..200, using integer division.
            p[0] = static_cast<std::uint8_t>(30 + 190 * x / width);
            p[1] = static_cast<std::uint8_t>(30 + 190 * y / height);
            p[2] = static_cast<std::uint8_t>(200 - 100 * (x + y) / (width + height));
        }
    return image;
}

// Encoded as the game's pictures are: no chroma subsampling; baseline with restart markers.
Bytes EncodeJpeg(const RgbImage& image, bool progressive) {
    // The compressor pulls each row through a pointer to its first pixel, so rows must be
    // contiguous in the image.
    const JpegSamples samples{image.width, image.height, 3, [&image](int row) { return image.pixel(0, row); }};
    // The callback adjusts the compressor's settings before encoding, at quality 95.
    return CompressJpeg(samples, 95, [progressive](jpeg_compress_struct& compressor) {
        WithoutSubsampling(compressor);
        if (progressive)
            jpeg_simple_progression(&compressor);
        else
            compressor.restart_in_rows = 1;
    });
}

// Returns the offset of the first 0xFF byte followed by code, or jpeg.size() when there is none.
// Callers therefore test "found" with a comparison against size().
std::size_t FindMarker(const Bytes& jpeg, std::uint8_t code) {
    for (std::size_t i = 0; i + 1 < jpeg.size(); ++i)
        if (jpeg[i] == 0xFF && jpeg[i + 1] == code) return i;
    return jpeg.size();
}

// Largest absolute difference over every channel byte. It assumes a and b are the same size, which
// the caller asserts first.
int LargestDifference(const RgbImage& a, const RgbImage& b) {
    int largest = 0;
    for (std::size_t i = 0; i < a.rgb.size(); ++i) largest = std::max(largest, std::abs(a.rgb[i] - b.rgb[i]));
    return largest;
}

TEST(JpegDecoder, DecodesBaselineAndProgressive) {
    struct Size {
        int width, height;
    };
    // Partial 8x8 blocks both ways, and the shapes of the game's guide bars and buttons.
    for (const Size size : {Size{19, 13}, Size{1, 10}, Size{10, 2}, Size{68, 18}})
        for (const bool progressive : {false, true}) {
            SCOPED_TRACE(testing::Message() << size.width << "x" << size.height << (progressive ? " progressive" : ""));
            const RgbImage original = Gradient(size.width, size.height);
            const Bytes file = EncodeJpeg(original, progressive);
            // Checks that the encoder produced the intended frame type before decoding: marker
            // 0xC0 for baseline, 0xC2 for progressive.
            ASSERT_LT(FindMarker(file, progressive ? 0xC2 : 0xC0), file.size());
            const DecodedPicture picture = DecodeJpeg(file);
            ASSERT_TRUE(picture.ok()) << picture.error;
            ASSERT_EQ(picture.image.width, size.width);
            ASSERT_EQ(picture.image.height, size.height);
            ASSERT_EQ(picture.image.rgb.size(), original.rgb.size());
            // Allows up to 6 levels of loss per channel.
            EXPECT_LE(LargestDifference(picture.image, original), 6);
        }
}

TEST(JpegDecoder, RefusesBadFilesWithAReason) {
    const Bytes good = EncodeJpeg(Gradient(19, 13), false);

    Bytes huge = good;
    const std::size_t sof = FindMarker(huge, 0xC0);
    ASSERT_LT(sof + 8, huge.size());
    // Within the frame header, after the marker, the 2-byte length and the precision byte, the
    // height sits big-endian at +5 and the width at +7.
    for (std::size_t at : {sof + 5, sof + 7}) {  // height, width: 60000 each, under libjpeg's own limit
        huge[at] = 0xEA;
        huge[at + 1] = 0x60;
    }

    // Stray bytes between two header segments: the library only warns and would go on.
    Bytes stray = good;
    // The APP0 length is big-endian at bytes 4-5, after the 2-byte start marker and its own
    // marker. The length counts itself, so the segment ends at 4 plus the length.
    const std::size_t afterApp0 = 4 + (stray[4] << 8 | stray[5]);
    stray.insert(stray.begin() + static_cast<std::ptrdiff_t>(afterApp0), {0x12, 0x34});

    const std::string text = "This is not a picture at all.";
    struct Case {
        const char* what;
        Bytes file;
        const char* reason;
    };
    // Each reason is matched as a substring of the error, so "mpty input" matches whether or not
    // the first letter is a capital.
    const Case cases[] = {
        {"empty", {}, "mpty input"},
        {"text", Bytes(text.begin(), text.end()), "Not a JPEG file"},
        {"absurd size", huge, "beyond the limit"},
        {"corrupt-data warning", stray, "Corrupt JPEG data"},
    };
    for (const Case& c : cases) {
        const DecodedPicture picture = DecodeJpeg(c.file);
        EXPECT_FALSE(picture.ok()) << c.what;
        EXPECT_NE(picture.error.find(c.reason), std::string::npos) << c.what << ": " << picture.error;
        EXPECT_TRUE(picture.image.empty()) << c.what;
    }
}

// Both the baseline and the progressive file are tried at every prefix length. A failure must come
// with an empty image.
TEST(JpegDecoder, RefusesEveryTruncation) {
    for (const bool progressive : {false, true}) {
        const Bytes file = EncodeJpeg(Gradient(19, 13), progressive);
        for (std::size_t length = 0; length < file.size(); ++length) {
            const DecodedPicture picture = DecodeJpeg(std::span(file).first(length));
            EXPECT_FALSE(picture.ok()) << length << " of " << file.size() << " bytes, progressive " << progressive;
            EXPECT_TRUE(picture.image.empty());
        }
    }
}

// Mainly for the sanitizers: a damaged byte anywhere must end in a result, never a stray read.
TEST(JpegDecoder, EveryDamagedByteEndsInAConsistentResult) {
    // Each byte of both files is damaged in turn by flipping four of its bits. Either outcome is
    // accepted, but an ok result must have a buffer that matches its size, and a failure must be
    // empty.
    for (const bool progressive : {false, true}) {
        const Bytes good = EncodeJpeg(Gradient(19, 13), progressive);
        for (std::size_t at = 0; at < good.size(); ++at) {
            Bytes file = good;
            file[at] ^= 0xA5;
            const DecodedPicture picture = DecodeJpeg(file);
            if (picture.ok())
                EXPECT_EQ(picture.image.rgb.size(), static_cast<std::size_t>(picture.image.width) * picture.image.height * 3);
            else
                EXPECT_TRUE(picture.image.empty()) << picture.error;
        }
    }
}

}  // namespace
}  // namespace korv

// Tests of the complemented texts: decoding, the program's stored texts and their form in the library file.
#include "game/StoredTexts.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/StoredText.h"
#include "tests/game/ReadableText.h"

namespace korv {
namespace {

// Each stored byte is the complement of its readable byte (255 minus it), so all 256 values are
// checked at once; the later lines show that decoding writes no more than the buffer holds, stops
// at the input's end, and gives an empty text for empty input.
TEST(DecodeStoredText, ComplementsEveryByte) {
    std::string stored;
    std::string readable;
    for (int byte = 0; byte < 256; ++byte) {
        stored.push_back(static_cast<char>(255 - byte));
        readable.push_back(static_cast<char>(byte));
    }
    char buffer[256];
    EXPECT_EQ(DecodeStoredText(stored, buffer), readable);
    EXPECT_EQ(DecodeStoredText(std::string_view(stored).substr(0, 3), buffer), readable.substr(0, 3));
    // A two-byte span cuts the decoded text to its first two bytes instead of overrunning.
    EXPECT_EQ(DecodeStoredText(stored, std::span<char>(buffer, 2)), readable.substr(0, 2)) << "short buffer";
    EXPECT_EQ(DecodeStoredText("", buffer), "");
}

TEST(StoreText, RoundTripsThroughDecoding) {
    // StoreText complements at compile time: the static_assert would not build if the first byte
    // were not the complement of the first readable one.
    constexpr auto stored = StoreText<6>("Ab 9~\x01");
    static_assert(stored[0] == static_cast<char>(0xBE));  // ~'A'
    EXPECT_EQ(test::ReadableText(StoredView(stored)), "Ab 9~\x01");
}

TEST(StoredTexts, DecodeToTheirReadableForms) {
    EXPECT_EQ(test::ReadableText(kStoredCaption), "Brannock's Korvanite puzzle");
    EXPECT_EQ(test::ReadableText(kStoredVersion), "Version 1.0.0");
    EXPECT_EQ(test::ReadableText(kStoredLink1), "https://www.korvanite.org");
    EXPECT_EQ(test::ReadableText(kStoredLink2), "https://www.korvanite.org/feedback/");
}

TEST(InfoLines, HaveTheirLengthsAndArePrintable) {
    // One expected stored length per help line, in order; each entry of 1 is a blank line.
    constexpr std::size_t lengths[kHelpLineCount] = {49, 49, 47, 48, 45, 48, 47, 1,  10, 1,  49, 50, 48, 48, 47, 21,
                                                     1,  49, 48, 49, 47, 45, 50, 49, 50, 1,  49, 46, 45, 40, 9,  8};
    for (std::size_t i = 0; i < InfoLines.size(); ++i) {
        EXPECT_EQ(InfoLines[i].size(), lengths[i]) << "line " << i + 1;
        StoredTextBuffer buffer{};
        // Every decoded byte must be printable ASCII, 0x20 to 0x7e, so no control or high byte
        // slips into a help line.
        for (const char byte : DecodeStoredText(InfoLines[i], buffer))
            EXPECT_TRUE(byte >= 0x20 && byte <= 0x7e) << "line " << i + 1 << " byte " << int(byte);
    }
}

TEST(InfoLines, TheBlankLinesAreOneStoredText) {
    const std::string_view line8 = InfoLines[7];
    EXPECT_EQ(test::ReadableText(line8), " ");
    // Lines are counted from 1, hence number - 1; the same data pointer shows the blank lines
    // share one stored text rather than holding copies.
    for (const std::size_t number : {10u, 17u, 26u})
        EXPECT_EQ(InfoLines[number - 1].data(), line8.data()) << "line " << number;
}

// The readable forms must not reach the program file, only the complemented ones.
TEST(StoredTexts, LibraryHoldsOnlyTheComplementedForm) {
    std::ifstream file(PUZZLE_CORE_ARCHIVE, std::ios::binary);
    ASSERT_TRUE(file) << PUZZLE_CORE_ARCHIVE;
    const std::string library{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    std::vector<std::string_view> texts{kStoredCaption, kStoredVersion, kStoredLink1, kStoredLink2};
    for (const std::string_view line : InfoLines)
        if (line.size() >= 8) texts.push_back(line);
    for (const std::string_view stored : texts) {
        const std::string readable = test::ReadableText(stored);
        // The complemented form must be present and the readable form absent.
        EXPECT_NE(library.find(stored), std::string::npos) << readable;
        EXPECT_EQ(library.find(readable), std::string::npos) << readable;
    }
}

}  // namespace
}  // namespace korv

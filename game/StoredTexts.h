// The program's complemented texts: main caption, help lines, version and the two web addresses.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace korv {

inline constexpr int kHelpLineCount = 32;

extern const std::string_view kStoredCaption;
// Help line n is InfoLines[n - 1]. The blank lines share one stored text.
extern const std::array<std::string_view, kHelpLineCount> InfoLines;
extern const std::string_view kStoredVersion;
extern const std::string_view kStoredLink1;
extern const std::string_view kStoredLink2;

// Holds the decoded form of any of the texts above.
inline constexpr std::size_t kLongestStoredText = 52;
using StoredTextBuffer = std::array<char, kLongestStoredText>;

}  // namespace korv

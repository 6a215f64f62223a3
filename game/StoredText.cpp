// Decoding of complemented texts, one byte at a time from the first.
#include "game/StoredText.h"

#include <algorithm>

namespace korv {

std::string_view DecodeStoredText(std::string_view stored, std::span<char> out) {
    const std::size_t length = std::min(stored.size(), out.size());
    std::transform(stored.begin(), stored.begin() + static_cast<std::ptrdiff_t>(length), out.begin(),
                   ComplementByte);
    return {out.data(), length};
}

}  // namespace korv

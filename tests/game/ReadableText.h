// Test helper: a stored text's readable form as a string of its own, which play never needs.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "game/StoredText.h"

namespace korv::test {

inline std::string ReadableText(std::string_view stored) {
    std::string readable(stored.size(), '\0');
    DecodeStoredText(stored, std::span<char>(readable));
    return readable;
}

}  // namespace korv::test

// A picture's fingerprint for pinning generated pictures: FNV-1a over the 400 cells in the grid layout.
#pragma once

#include <cstdint>

#include "game/BuiltInPictures.h"

namespace korv {

inline std::uint64_t Digest(const BuiltInPicture& picture) {
    std::uint64_t hash = 14695981039346656037ULL;
    for (const std::int32_t cell : picture) hash = (hash ^ static_cast<std::uint64_t>(cell)) * 1099511628211ULL;
    return hash;
}

}  // namespace korv

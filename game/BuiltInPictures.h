// The two built-in pictures, in the grid layout (index column * 20 + row), each cell 0 or 1.
#pragma once

#include <array>
#include <cstdint>

namespace korv {

using BuiltInPicture = std::array<std::int32_t, 400>;

extern const BuiltInPicture kHarrowFieldPicture;
extern const BuiltInPicture kQuillParadePicture;

}  // namespace korv

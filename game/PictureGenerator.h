// Pictures made from a number: smooth shapes whose clues line solving alone decides, the same on every machine.
#pragma once

#include <cstdint>

#include "game/BuiltInPictures.h"

namespace korv {

inline constexpr int kFirstPictureNumber = 1;
inline constexpr int kLastPictureNumber = 999999;

// `number` in kFirstPictureNumber .. kLastPictureNumber. The picture, in the grid layout, is the only
// solution of its clues, line solving reaches it without guessing, and no line has more than six runs.
// Allocates nothing.
BuiltInPicture GeneratePicture(int number);

// The same shapes from any seed of the generator's random sequence; GeneratePicture(n) is the one of seed n.
BuiltInPicture GeneratePictureFromSeed(std::uint64_t seed);

}  // namespace korv

// The buttons of a press on the board; the keys stand in for the first two.
#pragma once

#include <cstdint>

namespace korv {

enum class Button : std::uint8_t { Left, Right, Middle };

}  // namespace korv

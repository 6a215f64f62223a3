// Writes little-endian fields into byte buffers, for building file fixtures.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace korv::test {

inline void PutU16(std::vector<std::uint8_t>& b, std::size_t at, std::uint32_t v) {
    b[at] = static_cast<std::uint8_t>(v);
    b[at + 1] = static_cast<std::uint8_t>(v >> 8);
}

inline void PutU32(std::vector<std::uint8_t>& b, std::size_t at, std::uint32_t v) {
    PutU16(b, at, v);
    PutU16(b, at + 2, v >> 16);
}

}  // namespace korv::test

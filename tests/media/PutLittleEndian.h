// Test helper: little-endian fields written into the bytes of a fixture file, as BMP, ICO and WAVE keep them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace korv::test {

inline void PutU16(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint32_t value) {
    bytes[at] = static_cast<std::uint8_t>(value);
    bytes[at + 1] = static_cast<std::uint8_t>(value >> 8);
}

inline void PutU32(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint32_t value) {
    PutU16(bytes, at, value);
    PutU16(bytes, at + 2, value >> 16);
}

}  // namespace korv::test

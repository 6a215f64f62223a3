// Reads little-endian fields out of asset bytes, for checking file headers.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace korv {

// Low byte first: the bytes 0x34 0x12 give 0x1234.
inline std::uint32_t U16(std::span<const std::uint8_t> bytes, std::size_t at) {
    return bytes[at] | (bytes[at + 1] << 8);
}

inline std::uint32_t U32(std::span<const std::uint8_t> bytes, std::size_t at) {
    // For example, the bytes 0x78 0x56 0x34 0x12 give 0x12345678.
    return U16(bytes, at) | (U16(bytes, at + 2) << 16);
}

inline std::int32_t I32(std::span<const std::uint8_t> bytes, std::size_t at) {
    // Reads the same 32 bits as signed, so 0xFFFFFFFF gives -1.
    return static_cast<std::int32_t>(U32(bytes, at));
}

// Copies length bytes starting at at as text, by default four for a chunk id.
inline std::string Tag(std::span<const std::uint8_t> bytes, std::size_t at, std::size_t length = 4) {
    return std::string(bytes.begin() + static_cast<std::ptrdiff_t>(at),
                       bytes.begin() + static_cast<std::ptrdiff_t>(at + length));
}

}  // namespace korv

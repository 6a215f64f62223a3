// Little-endian fields, the byte order of BMP, ICO and WAVE files, read from bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace korv {

inline std::uint16_t U16(std::span<const std::uint8_t> bytes, std::size_t at) {
    return static_cast<std::uint16_t>(bytes[at] | bytes[at + 1] << 8);
}

inline std::uint32_t U32(std::span<const std::uint8_t> bytes, std::size_t at) {
    return U16(bytes, at) | static_cast<std::uint32_t>(U16(bytes, at + 2)) << 16;
}

inline std::int32_t I32(std::span<const std::uint8_t> bytes, std::size_t at) {
    return static_cast<std::int32_t>(U32(bytes, at));
}

// The characters of a file's tag, such as "RIFF" or "BM".
inline std::string_view TagAt(std::span<const std::uint8_t> bytes, std::size_t at, std::size_t length = 4) {
    return {reinterpret_cast<const char*>(bytes.data() + at), length};
}

}  // namespace korv

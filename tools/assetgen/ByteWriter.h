// Appends little-endian fields to a byte buffer, the byte order of BMP, ICO and WAVE files.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace korv {

class ByteWriter {
public:
    void u8(std::uint8_t value) { bytes_.push_back(value); }
    void u16(std::uint16_t value) {
        u8(static_cast<std::uint8_t>(value));
        u8(static_cast<std::uint8_t>(value >> 8));
    }
    void u32(std::uint32_t value) {
        u16(static_cast<std::uint16_t>(value));
        u16(static_cast<std::uint16_t>(value >> 16));
    }
    void i32(std::int32_t value) { u32(static_cast<std::uint32_t>(value)); }
    void tag(std::string_view fourCharacters) { bytes_.insert(bytes_.end(), fourCharacters.begin(), fourCharacters.end()); }

    std::vector<std::uint8_t> take() { return std::move(bytes_); }

private:
    std::vector<std::uint8_t> bytes_;
};

}  // namespace korv

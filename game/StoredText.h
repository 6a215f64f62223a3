// Texts kept in the program with every byte complemented, and their decoding.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

namespace korv {

constexpr char ComplementByte(char byte) { return static_cast<char>(~static_cast<unsigned char>(byte)); }

// Complements a readable literal at compile time, so only the stored form reaches the program file.
// `Length` repeats the intended length, and a literal of another length does not compile.
template <std::size_t Length, std::size_t N>
consteval std::array<char, Length> StoreText(const char (&readable)[N]) {
    static_assert(N == Length + 1, "stored text has the wrong length");
    std::array<char, Length> stored{};
    for (std::size_t i = 0; i < Length; ++i) stored[i] = ComplementByte(readable[i]);
    return stored;
}

template <std::size_t Length>
constexpr std::string_view StoredView(const std::array<char, Length>& stored) {
    return {stored.data(), Length};
}

// Writes the readable form into `out` without allocating and returns it; a buffer shorter than the text
// takes only the first bytes.
std::string_view DecodeStoredText(std::string_view stored, std::span<char> out);

}  // namespace korv

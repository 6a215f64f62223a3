// Words and numbers appended to a fixed buffer, so that the core's sentences and spoken lines allocate nothing.
#pragma once

#include <array>
#include <charconv>
#include <cstddef>
#include <string_view>

namespace korv {

// A base for writers that add words of their own: each `<<` returns the derived writer, so that chains keep them.
// Text beyond the buffer's end is cut; buffers are sized so that no real text is.
template <typename Self, std::size_t Size>
class TextWriter {
public:
    explicit TextWriter(std::array<char, Size>& out) : out_(out) {}

    Self& operator<<(std::string_view text) {
        for (const char c : text) {
            if (used_ == out_.size()) break;
            out_[used_++] = c;
        }
        return static_cast<Self&>(*this);
    }
    Self& operator<<(int number) {
        std::array<char, 12> digits{};
        const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), number).ptr;
        return *this << std::string_view(digits.data(), static_cast<std::size_t>(end - digits.data()));
    }
    std::string_view text() const { return {out_.data(), used_}; }

private:
    std::array<char, Size>& out_;
    std::size_t used_ = 0;
};

}  // namespace korv

// The strict line reader and the pieces of text that the game's kept files (saved game, solved pictures) share.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace korv {

// No line that the game writes comes near it; a longer one is refused before anything is kept of it.
inline constexpr std::size_t kMostLineBytes = 256;

// The longest play time a kept file may hold: about 31 years.
inline constexpr std::int64_t kMostPlayMilliseconds = 999'999'999'999;

// Reads a text line by line, each ended by '\n', and keeps the first reason for refusing it, with its line.
class KeptTextReader {
public:
    explicit KeptTextReader(std::string_view text) : text_(text) {}

    // The first line, "<magic> <version>". A text of another kind is "not a <kind>", and a version other than
    // `version` is refused.
    bool Header(std::string_view magic, int version, std::string_view kind);

    // The next line without its '\n'. None at the end of the text, or on a fault, which error() then says.
    std::optional<std::string_view> Line();
    // The next line, which must be `expected`.
    bool Expect(std::string_view expected);
    // The text must end here.
    bool AtEnd();

    // Keeps "line N: reason" for the line read last; returns false, for `return Fail(...)`.
    bool Fail(std::string_view reason);
    // Keeps the reason as it stands.
    bool FailWhole(std::string reason);

    int LineNumber() const { return line_; }
    const std::string& error() const { return error_; }

private:
    std::string_view text_;
    std::size_t next_ = 0;
    int line_ = 0;
    std::string error_;
};

// The first line as KeptTextReader::Header takes it, with its '\n'.
std::string HeaderLine(std::string_view magic, int version);

// A whole number of decimal digits, without sign or leading zero, up to `most`; none for anything else.
std::optional<std::int64_t> ParseNumber(std::string_view digits, std::int64_t most);

// The text up to the first blank, which `rest` then follows; the whole text when there is none.
std::string_view TakeWord(std::string_view& rest);

}  // namespace korv

// The kept files' line reader: every line bounded, every number checked before it is used.
#include "game/KeptText.h"

#include <utility>

namespace korv {

std::optional<std::string_view> KeptTextReader::Line() {
    if (!error_.empty() || next_ == text_.size()) return std::nullopt;
    ++line_;
    const std::string_view rest = text_.substr(next_);
    const std::size_t end = rest.substr(0, kMostLineBytes + 1).find('\n');
    if (end == std::string_view::npos) {
        if (rest.size() > kMostLineBytes) Fail("too long");
        else Fail("cut short");
        return std::nullopt;
    }
    next_ += end + 1;
    return rest.substr(0, end);
}

bool KeptTextReader::Expect(std::string_view expected) {
    const std::optional<std::string_view> line = Line();
    if (!line) return error_.empty() ? FailWhole("cut short after line " + std::to_string(line_)) : false;
    if (*line != expected) return Fail(std::string("expected \"").append(expected).append("\""));
    return true;
}

bool KeptTextReader::AtEnd() {
    if (next_ == text_.size()) return true;
    ++line_;
    return Fail("more text after the end");
}

bool KeptTextReader::Fail(std::string_view reason) {
    return FailWhole("line " + std::to_string(line_) + " " + std::string(reason));
}

bool KeptTextReader::FailWhole(std::string reason) {
    if (error_.empty()) error_ = std::move(reason);
    return false;
}

std::string HeaderLine(std::string_view magic, int version) {
    return std::string(magic) + " " + std::to_string(version) + "\n";
}

bool KeptTextReader::Header(std::string_view magic, int version, std::string_view kind) {
    const std::optional<std::string_view> line = Line();
    std::string_view rest = line.value_or(std::string_view());
    // The version has few digits; anything longer is no version of this game's.
    const std::optional<std::int64_t> found =
        TakeWord(rest) == magic ? ParseNumber(rest, 999'999) : std::nullopt;
    if (!found) {
        // A text of another kind need not have short lines: whatever Line() found is beside the point.
        error_ = "not a " + std::string(kind);
        return false;
    }
    if (*found > version)
        return FailWhole("format version " + std::to_string(*found) + " is newer than this game's " +
                         std::to_string(version));
    if (*found < version) return FailWhole("format version " + std::to_string(*found) + " is unknown");
    return true;
}

std::optional<std::int64_t> ParseNumber(std::string_view digits, std::int64_t most) {
    if (digits.empty() || (digits.front() == '0' && digits.size() > 1)) return std::nullopt;
    std::int64_t number = 0;
    for (const char digit : digits) {
        if (digit < '0' || digit > '9') return std::nullopt;
        number = number * 10 + (digit - '0');
        // Checked at every digit, so that a long text cannot overflow.
        if (number > most) return std::nullopt;
    }
    return number;
}

std::string_view TakeWord(std::string_view& rest) {
    const std::size_t blank = rest.find(' ');
    const std::string_view word = rest.substr(0, blank);
    rest = blank == std::string_view::npos ? std::string_view() : rest.substr(blank + 1);
    return word;
}

}  // namespace korv

// Each solved picture's record: the date of its first solve and its best solve's time and hints, kept as text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace korv {

inline constexpr std::string_view kSolvedPicturesMagic = "korvanite-solved";
inline constexpr int kSolvedPicturesVersion = 1;
// Far more pictures than anyone solves; a longer file is refused whole.
inline constexpr std::size_t kMostSolvedPictures = 300'000;

struct SolvedRecord {
    std::string firstSolved;  // YYYY-MM-DD
    std::int64_t bestMilliseconds = 0;
    std::int64_t bestHints = 0;  // in the best solve

    bool operator==(const SolvedRecord&) const = default;
};

// A real date of the form YYYY-MM-DD, from the year 1000 on.
bool IsSolveDate(std::string_view date);

class SolvedPictures {
public:
    // Whether this solve is the title's best: its first, or faster than its best so far. A solve that cannot be
    // kept (a title that names no picture, a date that is none, a time out of range, a full record) is not
    // recorded and is no best.
    bool RecordSolve(std::string_view title, std::string_view date, std::int64_t milliseconds, std::int64_t hints);
    // None for a title never solved.
    const SolvedRecord* Find(std::string_view title) const;

    std::size_t size() const { return records_.size(); }
    bool operator==(const SolvedPictures&) const = default;

private:
    friend std::string WriteSolvedPictures(const SolvedPictures& solved);
    friend class SolvedPicturesParser;

    std::map<std::string, SolvedRecord, std::less<>> records_;
};

// The first line names the format and its version, then one title a line, by title.
std::string WriteSolvedPictures(const SolvedPictures& solved);

struct SolvedPicturesReading {
    SolvedPictures solved;
    std::string error;  // empty exactly when the text was read whole

    bool ok() const { return error.empty(); }
};

// Refuses the whole text, with a short reason, at the first fault: another kind of text, a newer version, an
// over-long line, a date that is none, a number out of range, a title that names no picture or comes twice, too
// many titles, a text cut short or with more after its end.
SolvedPicturesReading ReadSolvedPictures(std::string_view text);

}  // namespace korv

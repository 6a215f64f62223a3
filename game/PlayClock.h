// The play time of the picture in play, fed by the caller's monotonic clock, and the words the windows show it in.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace korv {

struct SolvedRecord;

// Counts while the main window is active and not minimised (the caller says so by Resume and Pause), from the
// start of a picture to its win. Every call takes the caller's monotonic time in milliseconds; a time earlier
// than one given before counts as that one.
class PlayClock {
public:
    // A new picture: from nothing, counting if the window is active.
    void Restart(std::int64_t now);
    // A saved game: from its time, counting if the window is active, unless its picture is finished.
    void Restore(std::int64_t elapsed, bool finished, std::int64_t now);
    void Resume(std::int64_t now);
    void Pause(std::int64_t now);
    // The win: the time stands until the next picture.
    void Stop(std::int64_t now);

    std::int64_t Elapsed(std::int64_t now) const;
    bool Counting() const { return active_ && !stopped_; }

private:
    // Adds the time counted since `since_`.
    void Bank(std::int64_t now);

    std::int64_t banked_ = 0;
    std::int64_t since_ = 0;
    bool active_ = false;
    bool stopped_ = false;
};

using PlayTimeBuffer = std::array<char, 32>;

// "12:04": minutes and seconds, started seconds not counted; from an hour on "1:02:03", hours unbounded.
std::string_view PlayTimeWords(std::int64_t milliseconds, PlayTimeBuffer& out);

// Room for two play times of any length and the words around them.
using SolveTimesBuffer = std::array<char, 2 * std::tuple_size_v<PlayTimeBuffer>>;

// The win window's line, in UTF-8: "Solved in 12:04 — best 10:31", or "Solved in 10:31 — a new best" when this
// solve is the best, a title's first solve included.
std::string_view SolveTimesWords(std::int64_t thisMilliseconds, std::int64_t bestMilliseconds, bool isNewBest,
                                 SolveTimesBuffer& out);

// The settings window's line for the chosen title: "Solved, best 10:31", or "Not solved yet" without a record.
std::string_view BestTimeWords(const SolvedRecord* record, SolveTimesBuffer& out);

}  // namespace korv

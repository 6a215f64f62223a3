// The play clock's state machine and its time in words.
#include "game/PlayClock.h"

#include <algorithm>
#include <cstdio>

#include "game/SolvedPictures.h"

namespace korv {

// Time is added only while counting, and an earlier `now` adds nothing. `since_` still moves up to
// `now` when not counting, so a paused stretch is never credited later. With since_ 5000 and now
// 4000, nothing is banked and since_ stays 5000.
void PlayClock::Bank(std::int64_t now) {
    if (Counting()) banked_ += std::max<std::int64_t>(0, now - since_);
    since_ = std::max(since_, now);
}

// The active flag is kept, so a new picture counts at once only if the window was already active.
void PlayClock::Restart(std::int64_t now) { Restore(0, false, now); }

// Unlike Bank, `since_` is set to `now` outright, and the active flag stays as the last Resume or
// Pause left it.
void PlayClock::Restore(std::int64_t elapsed, bool finished, std::int64_t now) {
    banked_ = elapsed;
    since_ = now;
    stopped_ = finished;
}

// Banking first credits the time up to `now` under the old state, so switching neither loses nor
// double counts an interval.
void PlayClock::Resume(std::int64_t now) {
    Bank(now);
    active_ = true;
}

void PlayClock::Pause(std::int64_t now) {
    Bank(now);
    active_ = false;
}

// Stays stopped until Restart or Restore clears the flag; Pause and Resume after it bank nothing.
void PlayClock::Stop(std::int64_t now) {
    Bank(now);
    stopped_ = true;
}

std::int64_t PlayClock::Elapsed(std::int64_t now) const {
    return banked_ + (Counting() ? std::max<std::int64_t>(0, now - since_) : 0);
}

std::string_view PlayTimeWords(std::int64_t milliseconds, PlayTimeBuffer& out) {
    // Negative times show as zero and the started second is dropped. 724999 ms is 724 s, or 12
    // min, giving "12:04". 3723000 ms is 62 min, giving "1:02:03".
    const long long seconds = std::max<std::int64_t>(0, milliseconds) / 1000;
    const long long minutes = seconds / 60;
    const int written = minutes < 60
        ? std::snprintf(out.data(), out.size(), "%lld:%02lld", minutes, seconds % 60)
        : std::snprintf(out.data(), out.size(), "%lld:%02lld:%02lld", minutes / 60, minutes % 60, seconds % 60);
    // The view points into `out` and holds only while the caller keeps that buffer unchanged.
    return {out.data(), static_cast<std::size_t>(written)};
}

std::string_view SolveTimesWords(std::int64_t thisMilliseconds, std::int64_t bestMilliseconds, bool isNewBest,
                                 SolveTimesBuffer& out) {
    PlayTimeBuffer thisTime;
    PlayTimeBuffer bestTime;
    // The two times sit in local buffers and are copied into `out` with %.*s, since the views
    // carry no terminator, before those buffers end.
    const std::string_view solved = PlayTimeWords(thisMilliseconds, thisTime);
    const std::string_view best = PlayTimeWords(bestMilliseconds, bestTime);
    // With a new best, the best time is formatted but not shown.
    const int written = isNewBest
        ? std::snprintf(out.data(), out.size(), "Solved in %.*s \u2014 a new best", static_cast<int>(solved.size()),
                        solved.data())
        : std::snprintf(out.data(), out.size(), "Solved in %.*s \u2014 best %.*s", static_cast<int>(solved.size()),
                        solved.data(), static_cast<int>(best.size()), best.data());
    return {out.data(), static_cast<std::size_t>(written)};
}

std::string_view BestTimeWords(const SolvedRecord* record, SolveTimesBuffer& out) {
    // Without a record, a literal is returned and `out` is left unwritten.
    if (record == nullptr) return "Not solved yet";
    PlayTimeBuffer bestTime;
    const std::string_view best = PlayTimeWords(record->bestMilliseconds, bestTime);
    const int written =
        std::snprintf(out.data(), out.size(), "Solved, best %.*s", static_cast<int>(best.size()), best.data());
    return {out.data(), static_cast<std::size_t>(written)};
}

}  // namespace korv

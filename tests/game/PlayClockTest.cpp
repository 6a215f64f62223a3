// Tests of the play clock: it counts only while resumed, stands at the win, and its times in words.
#include "game/PlayClock.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "game/SolvedPictures.h"

namespace korv {
namespace {

// Restart at 1000 does not start counting. After Resume at 5000, the clock reads 2500 at 7500.
// Pause at 8000 banks 3000. Resume at 60000 starts a new stretch, and the second Resume is
// ignored, so 62000 reads 3000 + 2000 = 5000.
TEST(PlayClock, CountsOnlyWhileTheWindowIsActive) {
    PlayClock clock;
    clock.Restart(1'000);
    EXPECT_EQ(clock.Elapsed(5'000), 0);  // not yet resumed
    clock.Resume(5'000);
    EXPECT_EQ(clock.Elapsed(7'500), 2'500);
    clock.Pause(8'000);
    EXPECT_EQ(clock.Elapsed(60'000), 3'000);
    clock.Resume(60'000);
    clock.Resume(61'000);  // said twice, counted once
    EXPECT_EQ(clock.Elapsed(62'000), 5'000);
    EXPECT_EQ(clock.Elapsed(50'000), 4'000);  // a time gone back adds nothing
}

// Restart at 100 keeps counting and Stop at 4100 banks 4000. The later Pause and Resume do not
// start it again, so it still reads 4000 at 100000. Restart at 100000 counts afresh, reading 250
// at 100250.
TEST(PlayClock, StandsFromTheWinUntilTheNextPicture) {
    PlayClock clock;
    clock.Resume(0);
    clock.Restart(100);
    clock.Stop(4'100);
    EXPECT_FALSE(clock.Counting());
    clock.Pause(5'000);
    clock.Resume(6'000);
    EXPECT_EQ(clock.Elapsed(100'000), 4'000);
    clock.Restart(100'000);
    EXPECT_TRUE(clock.Counting());
    EXPECT_EQ(clock.Elapsed(100'250), 250);
}

// Restore with false counts on from the given time: 90000 + (1010 − 10) = 91000. Restore with true
// stands at 90000 however far the time moves.
TEST(PlayClock, GoesOnFromASavedGame) {
    PlayClock clock;
    clock.Resume(0);
    clock.Restore(90'000, false, 10);
    EXPECT_EQ(clock.Elapsed(1'010), 91'000);
    clock.Restore(90'000, true, 2'000);
    EXPECT_EQ(clock.Elapsed(9'000), 90'000);
}

// Seconds are truncated: 999 reads 0:00 and 62500 reads 1:02. From an hour on, the form is
// h:mm:ss, so 3723000 reads 1:02:03. A negative time reads 0:00.
TEST(PlayTimeWords, MinutesAndSecondsThenHours) {
    const struct {
        std::int64_t ms;
        const char* words;
    } cases[] = {{0, "0:00"}, {999, "0:00"}, {62'500, "1:02"}, {724'000, "12:04"}, {3'599'999, "59:59"},
                 {3'723'000, "1:02:03"}, {360'000'000'000, "100000:00:00"}, {-5, "0:00"}};
    for (const auto& c : cases) {
        PlayTimeBuffer buffer;
        EXPECT_EQ(PlayTimeWords(c.ms, buffer), c.words) << c.ms;
    }
}

// When newBest is true, the best part reads "a new best" in place of the best time. Both times are
// truncated to whole seconds, so 631999 and 631000 print the same.
TEST(SolveTimesWords, ThisSolveAgainstTheBest) {
    const struct {
        std::int64_t thisMs;
        std::int64_t bestMs;
        bool newBest;
        const char* words;
    } cases[] = {{724'000, 631'000, false, "Solved in 12:04 \u2014 best 10:31"},
                 {631'000, 631'000, true, "Solved in 10:31 \u2014 a new best"},
                 {631'999, 631'000, false, "Solved in 10:31 \u2014 best 10:31"},  // started seconds not counted
                 {3'723'000, 59'000, false, "Solved in 1:02:03 \u2014 best 0:59"}};
    for (const auto& c : cases) {
        SolveTimesBuffer buffer;
        EXPECT_EQ(SolveTimesWords(c.thisMs, c.bestMs, c.newBest, buffer), c.words) << c.thisMs;
    }
}

// The largest int64 value for both times must appear in full, so the buffer cannot cut the words
// short.
TEST(SolveTimesWords, TheLongestTimesFitWhole) {
    const std::int64_t longest = INT64_MAX;
    PlayTimeBuffer time;
    const std::string expected = "Solved in " + std::string(PlayTimeWords(longest, time)) + " \u2014 best " +
                                 std::string(PlayTimeWords(longest, time));
    SolveTimesBuffer buffer;
    EXPECT_EQ(SolveTimesWords(longest, longest, false, buffer), expected);
}

// The record's best time, 631000 ms, reads 10:31. A null record reads "Not solved yet".
TEST(BestTimeWords, TheBestOfASolvedTitleOrNone) {
    const SolvedRecord solved{"2026-12-01", 631'000, 3};
    const SolvedRecord slow{"2026-12-01", 3'723'999, 0};
    SolveTimesBuffer buffer;
    EXPECT_EQ(BestTimeWords(&solved, buffer), "Solved, best 10:31");
    EXPECT_EQ(BestTimeWords(&slow, buffer), "Solved, best 1:02:03");
    EXPECT_EQ(BestTimeWords(nullptr, buffer), "Not solved yet");
}

}  // namespace
}  // namespace korv

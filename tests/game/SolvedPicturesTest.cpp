// Tests of the solved pictures' records: the best solve, the look-up, the text's round trip and its refusals.
#include "game/SolvedPictures.h"

#include <gtest/gtest.h>

#include <string>

namespace korv {
namespace {

// RecordSolve returns true only for a new best: the first solve of a title or a strictly shorter
// time; a later best keeps the first solve's date but takes its own time and hints.
TEST(SolvedPictures, TheFirstSolveAndEveryFasterOneAreBests) {
    SolvedPictures solved;
    EXPECT_EQ(solved.Find("Harrow field"), nullptr);
    EXPECT_TRUE(solved.RecordSolve("Harrow field", "2026-12-17", 90'000, 2));
    EXPECT_FALSE(solved.RecordSolve("Harrow field", "2026-12-18", 90'000, 0));  // as fast is no better
    EXPECT_FALSE(solved.RecordSolve("Harrow field", "2026-12-18", 95'000, 0));
    EXPECT_TRUE(solved.RecordSolve("Harrow field", "2026-12-19", 80'000, 1));
    EXPECT_TRUE(solved.RecordSolve("Random 12", "2026-12-19", 100'000, 0));

    const SolvedRecord* record = solved.Find("Harrow field");
    ASSERT_NE(record, nullptr);
    // The date stays the first solve's; time and hints are the best solve's.
    EXPECT_EQ(*record, (SolvedRecord{"2026-12-17", 80'000, 1}));
    EXPECT_EQ(solved.size(), 2u);
}

// A solve the text could not hold is refused and not stored: an unknown title, a generated number
// out of range, a day that does not exist, or a negative time.
TEST(SolvedPictures, KeepsNoSolveItCouldNotWrite) {
    SolvedPictures solved;
    EXPECT_FALSE(solved.RecordSolve("Harrow fields", "2026-12-17", 1, 0));
    EXPECT_FALSE(solved.RecordSolve("Random 1000000", "2026-12-17", 1, 0));
    EXPECT_FALSE(solved.RecordSolve("Quill parade", "2026-02-30", 1, 0));
    EXPECT_FALSE(solved.RecordSolve("Quill parade", "2026-12-17", -1, 0));
    EXPECT_EQ(solved.size(), 0u);
}

// A 29 February passes only in a leap year, and in a century year only when the year divides by
// 400; the year has four digits from 1000, month and day two each, dashes between them and nothing
// after.
TEST(SolveDate, TakesRealDatesOnly) {
    for (const char* date : {"2026-12-17", "2024-02-29", "2000-02-29", "1000-01-01", "9999-12-31"})
        EXPECT_TRUE(IsSolveDate(date)) << date;
    for (const char* date : {"2023-02-29", "1900-02-29", "2026-13-01", "2026-00-10", "2026-04-31", "2026-1-17",
                             "2026-12-1x", "0999-12-31", "2026/12/17", "2026-12-17 "})
        EXPECT_FALSE(IsSolveDate(date)) << date;
}

// Recorded in the reverse of the order in which the text lists them.
SolvedPictures TwoSolved() {
    SolvedPictures solved;
    solved.RecordSolve("Random 999999", "2026-01-02", 3'600'000, 7);
    solved.RecordSolve("Quill parade", "2025-11-30", 61'000, 0);
    return solved;
}

TEST(SolvedPictures, ReadsBackWhatItWrote) {
    // Lines are sorted by title, each giving the date, milliseconds, hints and then the title,
    // which comes last so that it may hold spaces.
    const std::string text = WriteSolvedPictures(TwoSolved());
    EXPECT_EQ(text, "korvanite-solved 1\n2025-11-30 61000 0 Quill parade\n2026-01-02 3600000 7 Random 999999\nend\n");
    const SolvedPicturesReading reading = ReadSolvedPictures(text);
    ASSERT_TRUE(reading.ok()) << reading.error;
    EXPECT_EQ(reading.solved, TwoSolved());
    // A record of no titles is just the header and the end.
    EXPECT_TRUE(ReadSolvedPictures("korvanite-solved 1\nend\n").ok());
}

TEST(SolvedPictures, RefusesABadFileWhole) {
    const struct {
        std::string text;
        const char* reason;
    } cases[] = {
        {"", "not a solved pictures record"},
        {"korvanite-game 1\nend\n", "not a solved pictures record"},
        {"korvanite-solved 2\nend\n", "format version 2 is newer than this game's 1"},
        {"korvanite-solved 1\n2026-02-30 5 0 Quill parade\nend\n", "line 2 has no date"},
        {"korvanite-solved 1\n2026-01-30 5 Quill parade\nend\n", "line 2 number of hints out of range"},
        {"korvanite-solved 1\n2026-01-30 1000000000000 0 Quill parade\nend\n", "line 2 play time out of range"},
        {"korvanite-solved 1\n2026-01-30 5 0 Quill parades\nend\n", "line 2 unknown title"},
        {"korvanite-solved 1\n2026-01-30 5 0 Random 7\n2026-01-31 4 0 Random 7\nend\n",
         "line 3 names a title already listed"},
        {"korvanite-solved 1\n2026-01-30 5 0 " + std::string(300, 'Q') + "\nend\n", "line 2 too long"},
        {"korvanite-solved 1\n2026-01-30 5 0 Random 7\n", "cut short after line 2"},
        {"korvanite-solved 1\n2026-01-30 5 0 Random 7\nen", "line 3 cut short"},
        {"korvanite-solved 1\nend\n\n", "line 3 more text after the end"},
    };
    // Every refusal names its line counted from 1 and leaves no title read, not even those before
    // the bad line.
    for (const auto& bad : cases) {
        const SolvedPicturesReading reading = ReadSolvedPictures(bad.text);
        EXPECT_EQ(reading.error, bad.reason) << bad.text;
        EXPECT_EQ(reading.solved.size(), 0u) << bad.text;
    }
}

TEST(SolvedPictures, RefusesMoreTitlesThanItKeeps) {
    std::string text = "korvanite-solved 1\n";
    for (std::size_t number = 1; number <= kMostSolvedPictures + 1; ++number)
        text += "2026-01-30 5 0 Random " + std::to_string(number) + "\n";
    text += "end\n";
    EXPECT_EQ(ReadSolvedPictures(text).error,
              "line " + std::to_string(kMostSolvedPictures + 2) + " is one title too many");
}

}  // namespace
}  // namespace korv

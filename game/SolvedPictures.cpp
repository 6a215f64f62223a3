// The solved pictures' records and their text: "<date> <ms> <hints> <title>" a line, the title last as it has blanks.
#include "game/SolvedPictures.h"

#include <optional>

#include "game/Catalogue.h"
#include "game/KeptText.h"
#include "game/SavedGame.h"

namespace korv {
namespace {

constexpr std::string_view kEndLine = "end";

// The same ranges the reader accepts, so a record that RecordSolve keeps always reads back; a time
// or hint count below 0 is refused here, as ParseNumber on the way back could not give it.
bool Keepable(std::string_view title, std::string_view date, std::int64_t milliseconds, std::int64_t hints) {
    return IsSolveDate(date) && milliseconds >= 0 && milliseconds <= kMostPlayMilliseconds && hints >= 0 &&
           hints <= kMostHints && NamesPicture(title);
}

}  // namespace

bool IsSolveDate(std::string_view date) {
    if (date.size() != 10 || date[4] != '-' || date[7] != '-') return false;
    const std::optional<std::int64_t> year = ParseNumber(date.substr(0, 4), 9999);
    // Month and day have their leading zero, which ParseNumber refuses.
    const std::optional<std::int64_t> month = ParseNumber(date.substr(5, 2).substr(date[5] == '0'), 12);
    const std::optional<std::int64_t> day = ParseNumber(date.substr(8, 2).substr(date[8] == '0'), 31);
    if (!year || *year < 1000 || !month || *month < 1 || !day || *day < 1) return false;
    // Gregorian rule: 2000 is leap, 1900 is not, so "1900-02-29" gets 28 days and is refused.
    const bool leap = (*year % 4 == 0 && *year % 100 != 0) || *year % 400 == 0;
    constexpr int kMonthDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return *day <= kMonthDays[*month - 1] + (*month == 2 && leap ? 1 : 0);
}

bool SolvedPictures::RecordSolve(std::string_view title, std::string_view date, std::int64_t milliseconds,
                                 std::int64_t hints) {
    if (!Keepable(title, date, milliseconds, hints)) return false;
    const auto found = records_.find(title);
    if (found == records_.end()) {
        // A full record refuses only new titles; a title already kept can still improve below.
        if (records_.size() == kMostSolvedPictures) return false;
        records_.emplace(std::string(title), SolvedRecord{std::string(date), milliseconds, hints});
        return true;
    }
    SolvedRecord& record = found->second;
    // A tie is no best, and the first solve's date stays as it was; only time and hints move to
    // the faster solve.
    if (milliseconds >= record.bestMilliseconds) return false;
    record.bestMilliseconds = milliseconds;
    record.bestHints = hints;
    return true;
}

const SolvedRecord* SolvedPictures::Find(std::string_view title) const {
    const auto found = records_.find(title);
    // Points at the record inside the map, so a later faster solve of the same title shows through
    // it.
    return found == records_.end() ? nullptr : &found->second;
}

std::string WriteSolvedPictures(const SolvedPictures& solved) {
    std::string out = HeaderLine(kSolvedPicturesMagic, kSolvedPicturesVersion);
    // The map orders by title, so the text comes out sorted and the same records always write the
    // same text.
    for (const auto& [title, record] : solved.records_) {
        out.append(record.firstSolved).append(" ").append(std::to_string(record.bestMilliseconds)).append(" ");
        out.append(std::to_string(record.bestHints)).append(" ").append(title).append("\n");
    }
    out.append(kEndLine).append("\n");
    return out;
}

class SolvedPicturesParser {
public:
    explicit SolvedPicturesParser(std::string_view text) : reader_(text) {}

    SolvedPicturesReading Read() {
        SolvedPicturesReading reading;
        // On failure the partly filled records are thrown away, so a caller never sees half a
        // file.
        if (!ReadAll(reading.solved)) reading = {SolvedPictures(), reader_.error()};
        return reading;
    }

private:
    bool ReadAll(SolvedPictures& solved) {
        if (!reader_.Header(kSolvedPicturesMagic, kSolvedPicturesVersion, "solved pictures record")) return false;
        for (;;) {
            const std::optional<std::string_view> line = reader_.Line();
            // No line and no error means the text ran out before the end line; with an error
            // already set, the reader's own reason is kept.
            if (!line)
                return reader_.error().empty()
                           ? reader_.FailWhole("cut short after line " + std::to_string(reader_.LineNumber()))
                           : false;
            // "end" cannot be a record's line, as no record starts with a valid date of that form;
            // text after it is refused by AtEnd.
            if (*line == kEndLine) return reader_.AtEnd();
            if (!ReadRecord(*line, solved)) return false;
        }
    }

    bool ReadRecord(std::string_view rest, SolvedPictures& solved) {
        // TakeWord shortens `rest`, so after three words what is left, blanks and all, is the
        // title.
        const std::string_view date = TakeWord(rest);
        if (!IsSolveDate(date)) return reader_.Fail("has no date");
        const std::optional<std::int64_t> milliseconds = ParseNumber(TakeWord(rest), kMostPlayMilliseconds);
        if (!milliseconds) return reader_.Fail("play time out of range");
        const std::optional<std::int64_t> hints = ParseNumber(TakeWord(rest), kMostHints);
        if (!hints) return reader_.Fail("number of hints out of range");
        if (!NamesPicture(rest)) return reader_.Fail("unknown title");
        if (solved.records_.contains(rest)) return reader_.Fail("names a title already listed");
        // Checked before adding, so a file holds at most kMostSolvedPictures titles, the same
        // limit RecordSolve keeps.
        if (solved.records_.size() == kMostSolvedPictures) return reader_.Fail("is one title too many");
        solved.records_.emplace(std::string(rest), SolvedRecord{std::string(date), *milliseconds, *hints});
        return true;
    }

    KeptTextReader reader_;
};

SolvedPicturesReading ReadSolvedPictures(std::string_view text) { return SolvedPicturesParser(text).Read(); }

}  // namespace korv

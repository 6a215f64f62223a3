// The kept settings: today's start without a file, a round trip, and a bad value or format falling back.
#include <fstream>

#include <gtest/gtest.h>

#include "tests/ui/KeptScratch.h"
#include "ui/KeptSettings.h"

namespace korv::ui::test {
namespace {

namespace fs = std::filesystem;

using KeptSettingsTest = KeptScratch;

// Writes the text, unchanged, as the settings file at the path KeptSettingsFile gives under the
// fixture's scratch config base, creating its folders first, so a test can plant well-formed or
// broken content. The stream is a temporary, so it is flushed and closed at the end of the
// statement, before any read that follows.
void PutSettings(const std::string& text) {
    const std::string path = KeptSettingsFile().toStdString();
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream(path) << text;
}

TEST_F(KeptSettingsTest, AreTheStartsDefaultsWithoutOne) {
    // With no file at all, reading gives sound on, clue help off and zoom 1, and it creates
    // nothing: the fixture's config base is still absent afterwards and nothing reaches standard
    // error.
    EXPECT_EQ(ReadKeptSettings(), (KeptSettings{.sound = true, .clueHelp = false, .zoom = 1}));
    EXPECT_FALSE(fs::exists(Path("config")));
    EXPECT_EQ(Said(), "");
}

TEST_F(KeptSettingsTest, ReadBackWhatWasWrittenPrivately) {
    // The path follows XDG_CONFIG_HOME, which the fixture points at its scratch "config" folder.
    EXPECT_EQ(KeptSettingsFile().toStdString(), Path("config") + "/korvanite/settings.conf");
    // Each value is written and then read back. The list includes both ends of the zoom range, so
    // a range check that is off by one at either end shows up as a mismatch.
    for (const KeptSettings settings :
         {KeptSettings{false, true, 3}, KeptSettings{true, false, kMostZoom}, KeptSettings{false, false, kLeastZoom}}) {
        WriteKeptSettings(settings);
        EXPECT_EQ(ReadKeptSettings(), settings) << settings.zoom;
    }
    // Masking st_mode with 07777 drops the file-type bits that lstat reports. The folder must be
    // owner-only 0700 and the file owner read-write 0600. ModeOf gives 0 for a missing path, so a
    // missing file fails here too.
    EXPECT_EQ(ModeOf(Path("config/korvanite")) & 07777, 0700u);
    EXPECT_EQ(ModeOf(Path("config/korvanite/settings.conf")) & 07777, 0600u);
    EXPECT_EQ(Said(), "");
}

TEST_F(KeptSettingsTest, WithAValueOfTheWrongKindOrRangeGiveItsDefaultAndKeepTheRest) {
    struct Case {
        std::string line;
        KeptSettings read;
        std::string said;  // after the file's name
    };
    // Each case appends one bad line to a file holding sound false, clueHelp true and zoom 2. Only
    // that key falls back to its default: "zoom=5" reads as {false, true, 1}, and "sound=yes"
    // reads as {true, true, 2}.
    const Case cases[] = {
        {"zoom=0", {false, true, 1}, "zoom \"0\" is not a whole number from 1 to 4; using 1"},
        {"zoom=5", {false, true, 1}, "zoom \"5\" is not a whole number from 1 to 4; using 1"},
        {"zoom=2.5", {false, true, 1}, "zoom \"2.5\" is not a whole number from 1 to 4; using 1"},
        {"zoom=big", {false, true, 1}, "zoom \"big\" is not a whole number from 1 to 4; using 1"},
        {"sound=yes", {true, true, 2}, "sound \"yes\" is not true or false; using true"},
        {"clueHelp=1", {false, false, 2}, "clueHelp \"1\" is not true or false; using false"},
    };
    for (const Case& c : cases) {
        // The case's line comes last, in place of the one before it of the same key.
        PutSettings("[General]\nversion=1\nsound=false\nclueHelp=true\nzoom=2\n" + c.line + "\n");
        EXPECT_EQ(ReadKeptSettings(), c.read) << c.line;
        // Said() also restarts the capture, so each case's warning is compared alone, as one line
        // with the program name and the file path in front.
        EXPECT_EQ(Said(), "korvanite: " + KeptSettingsFile().toStdString() + ": " + c.said + "\n");
        // A bad value leaves the file where it is, unlike a bad format in the next test.
        EXPECT_TRUE(fs::exists(KeptSettingsFile().toStdString())) << c.line;
    }
}

TEST_F(KeptSettingsTest, OfAnotherFormatIsSetAsideForTheDefaults) {
    struct Case {
        std::string text;
        std::string why;
    };
    const Case cases[] = {
        {"\x01\x02\xff", "not a settings file"},
        {"[General]\nversion=7\nsound=false\n", "format version 7 is newer than this game's 1"},
        {"[General]\nsound=false\n", "no format version"},
        {"[General]\nversion=one\nsound=false\n", "format version \"one\" is not a whole number"},
    };
    const std::string path = KeptSettingsFile().toStdString();
    // For each unreadable form the read gives the default settings, and no file is left at the
    // original path. The bytes are kept under the ".bad" name so they are not lost.
    for (const Case& c : cases) {
        PutSettings(c.text);
        EXPECT_EQ(ReadKeptSettings(), KeptSettings{}) << c.text;
        EXPECT_EQ(Said(), "korvanite: " + path + ": " + c.why + "; kept as settings.conf.bad, starting without it\n");
        EXPECT_FALSE(fs::exists(path));
        std::ifstream kept(path + ".bad");
        // The kept file is compared byte for byte with what was planted, including the non-text
        // case, so it must have been moved rather than rewritten.
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), c.text);
    }
}

}  // namespace
}  // namespace korv::ui::test

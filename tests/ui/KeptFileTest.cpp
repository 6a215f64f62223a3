// Kept files: whole writes in private folders, refusals that never block and keep the player's data, and
// one line per file that cannot be saved however often it is tried.
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <fstream>
#include <functional>
#include <iterator>
#include <thread>

#include <gtest/gtest.h>

#include "tests/ui/KeptScratch.h"
#include "ui/KeptFile.h"
#include "ui/KeptPlaces.h"

namespace korv::ui::test {
namespace {

namespace fs = std::filesystem;

using KeptFile = KeptScratch;

constexpr qint64 kCap = 64;

QString Q(const std::string& path) { return QString::fromStdString(path); }

std::string Contents(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

void Put(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

mode_t Permissions(const std::string& path) { return ModeOf(path) & 07777; }

// A regular file's text, else its type alone: reading a pipe would wait for a writer.
std::string Kept(const std::string& path) {
    const mode_t mode = ModeOf(path);
    return S_ISREG(mode) ? Contents(path) : "type " + std::to_string(mode & S_IFMT);
}

TEST_F(KeptFile, IsWrittenWholeInNewPrivateFoldersAndReadBack) {
    // The state base and the folder above it are missing; the one above that exists, open to others.
    setenv("XDG_STATE_HOME", Path("shared/above/state").c_str(), 1);
    fs::create_directory(Path("shared"));
    chmod(Path("shared").c_str(), 0755);
    const std::string game = PlayFolder().toStdString() + "/game";
    const std::string text = std::string("picture 1\n\0\xc3\xa9 end", 15);

    ASSERT_TRUE(WriteKept(Q(game), text));
    EXPECT_EQ(ReadKept(Q(game), kCap), text);
    EXPECT_EQ(Permissions(Path("shared")), 0755u);  // a folder that was there keeps its mode
    for (const char* made : {"shared/above", "shared/above/state", "shared/above/state/korvanite"})
        EXPECT_EQ(Permissions(Path(made)), 0700u) << made;
    EXPECT_EQ(Permissions(game), 0600u);

    // A shorter text over a file that others could read: nothing of the old left, and private again.
    chmod(game.c_str(), 0644);
    ASSERT_TRUE(WriteKept(Q(game), "2"));
    EXPECT_EQ(Contents(game), "2");
    EXPECT_EQ(Permissions(game), 0600u);
    EXPECT_EQ(std::distance(fs::directory_iterator(PlayFolder().toStdString()), {}), 1);  // no new file left beside
    EXPECT_EQ(Said(), "");
}

TEST_F(KeptFile, IsReadUpToItsSizeAndNoneIsSilent) {
    const std::string path = Path("solved");
    EXPECT_EQ(ReadKept(Q(path), kCap), std::nullopt);
    Put(path, std::string(kCap, 'x'));
    EXPECT_EQ(ReadKept(Q(path), kCap), std::string(kCap, 'x'));
    Put(path, "");
    EXPECT_EQ(ReadKept(Q(path), kCap), "");
    EXPECT_EQ(Said(), "");
}

TEST_F(KeptFile, OfTheWrongSizeOrTypeIsSetAsideOverAnOlderBadOne) {
    struct Case {
        const char* what;
        std::function<void(const std::string&)> make;
        std::string why;
        mode_t typeKept;   // of the file the link leads to, for the device
        std::string kept;  // its text, for a regular file
    };
    const Case cases[] = {
        {"a file too large", [](const std::string& p) { Put(p, std::string(kCap + 1, 'x')); },
         "65 bytes, more than the 64 it may have", S_IFREG, std::string(kCap + 1, 'x')},
        {"a named pipe", [](const std::string& p) { ASSERT_EQ(mkfifo(p.c_str(), 0600), 0); },
         "a named pipe, not a file", S_IFIFO, ""},
        {"a device through a link", [](const std::string& p) { fs::create_symlink("/dev/zero", p); },
         "a device, not a file", S_IFCHR, ""},
    };
    // A pipe without a writer, or the endless device, would hold the read for good: the alarm ends the test.
    alarm(30);
    for (const Case& c : cases) {
        const std::string path = Path(std::string("game-") + std::to_string(&c - cases));
        Put(path + ".bad", "older");
        c.make(path);

        EXPECT_EQ(ReadKept(Q(path), kCap), std::nullopt) << c.what;

        EXPECT_EQ(Said(), "korvanite: " + path + ": " + c.why + "; kept as " + fs::path(path).filename().string() +
                              ".bad, starting without it\n")
            << c.what;
        EXPECT_FALSE(fs::exists(fs::symlink_status(path))) << c.what;
        struct stat kept {};
        ASSERT_EQ(stat((path + ".bad").c_str(), &kept), 0) << c.what;
        EXPECT_EQ(kept.st_mode & S_IFMT, c.typeKept) << c.what;
        if (c.typeKept == S_IFREG) {
            EXPECT_EQ(Contents(path + ".bad"), c.kept) << c.what;
        }
    }
    alarm(0);
}

TEST_F(KeptFile, AFolderInItsPlaceIsLeftAsItIs) {
    const std::string path = Path("game");
    fs::create_directory(path);
    Put(path + "/the player's", "notes");

    EXPECT_EQ(ReadKept(Q(path), kCap), std::nullopt);
    EXPECT_FALSE(WriteKept(Q(path), "picture"));

    EXPECT_EQ(Contents(path + "/the player's"), "notes");
    EXPECT_FALSE(fs::exists(path + ".bad"));
    const std::string said = Said();
    EXPECT_TRUE(said.starts_with("korvanite: " + path +
                                 ": a folder, not a file; left as it is, starting without it\n"
                                 "korvanite: " +
                                 path + ": could not be saved: "))
        << said;
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 2) << said;
}

TEST_F(KeptFile, RefusedByItsReaderIsKeptAsBadNamingWhy) {
    const std::string path = PlayFolder().toStdString() + "/game";
    ASSERT_TRUE(WriteKept(Q(path), "version 7\n"));
    Put(path + ".bad", "older");

    SetAside(Q(path), QStringLiteral("format version 7 is newer than this game's 1"));

    EXPECT_EQ(Said(), "korvanite: " + path +
                          ": format version 7 is newer than this game's 1; kept as game.bad, starting without it\n");
    EXPECT_EQ(Contents(path + ".bad"), "version 7\n");
    EXPECT_FALSE(fs::exists(path));
}

// Writes twice to `path` and expects false both times, the file as it was, and one line about it.
void ExpectToldOnce(KeptScratch& test, const std::string& path, const std::string& why) {
    const std::string before = Kept(path);
    EXPECT_FALSE(WriteKept(Q(path), std::string(65536, 'n')));
    EXPECT_FALSE(WriteKept(Q(path), std::string(65536, 'm')));
    EXPECT_EQ(Kept(path), before);
    const std::string said = test.Said();
    EXPECT_TRUE(said.starts_with("korvanite: " + path + ": could not be saved: ")) << said;
    EXPECT_NE(said.find(why + "; play goes on without saving it\n"), std::string::npos) << said;
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
}

TEST_F(KeptFile, ThatCannotBeWrittenForAFullDiskIsToldOnceAndKept) {
    // The size limit fails the writes as a full disk does, part way through the file, also for root.
    const std::string path = PlayFolder().toStdString() + "/game";
    ASSERT_TRUE(WriteKept(Q(path), "the last saved"));
    rlimit unlimited{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &unlimited), 0);
    rlimit small = unlimited;
    small.rlim_cur = 4096;
    const auto keptSignal = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    ExpectToldOnce(*this, path, "File too large");
    setrlimit(RLIMIT_FSIZE, &unlimited);
    std::signal(SIGXFSZ, keptSignal);

    EXPECT_EQ(std::distance(fs::directory_iterator(PlayFolder().toStdString()), {}), 1);  // no part left beside
    EXPECT_TRUE(WriteKept(Q(path), "saved again"));
    EXPECT_TRUE(WriteKept(Q(path + "-other"), "another file"));
    EXPECT_EQ(Said(), "");
}

TEST_F(KeptFile, ThatCannotBeWrittenForAFolderThatCannotBeMadeIsToldOnce) {
    Put(Path("blocked"), "a file where a folder should be");
    setenv("XDG_DATA_HOME", Path("blocked/data").c_str(), 1);
    ExpectToldOnce(*this, SolvedFolder().toStdString() + "/solved",
                   "the folder " + Path("blocked") + " could not be made: a file is in its place");
}

TEST_F(KeptFile, ThatCannotBeWrittenInAReadOnlyFolderIsToldOnceAndKept) {
    if (geteuid() == 0) GTEST_SKIP() << "root writes in a read-only folder";
    const std::string path = Path("game");
    Put(path, "the last saved");
    chmod(Path("").c_str(), 0500);
    ExpectToldOnce(*this, path, "Permission denied");
    chmod(Path("").c_str(), 0700);
}

TEST_F(KeptFile, ThatCannotBeWrittenOverAPipeIsToldOnceAndThePipeLeft) {
    const std::string path = Path("game");
    ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
    ExpectToldOnce(*this, path, "a named pipe is in its place");
    EXPECT_TRUE(S_ISFIFO(ModeOf(path)));
}

TEST_F(KeptFile, IsReadWholeWhileTwoOthersWriteIt) {
    const std::string path = PlayFolder().toStdString() + "/game";
    const std::string first(262144, 'a');
    const std::string second(262144, 'b');
    ASSERT_TRUE(WriteKept(Q(path), first));
    std::atomic<int> writing = 2;
    const auto writer = [&](const std::string& text) {
        for (int i = 0; i < 50; ++i) WriteKept(Q(path), text);
        --writing;
    };
    std::thread one(writer, first);
    std::thread other(writer, second);
    int reads = 0;
    int torn = 0;
    while (writing > 0) {
        const std::optional<std::string> text = ReadKept(Q(path), 1 << 20);
        torn += text != first && text != second;
        ++reads;
    }
    one.join();
    other.join();
    EXPECT_EQ(torn, 0) << "of " << reads << " reads";
    EXPECT_GT(reads, 0);
    const std::string last = Contents(path);
    EXPECT_TRUE(last == first || last == second);
    EXPECT_EQ(Said(), "");
}

}  // namespace
}  // namespace korv::ui::test

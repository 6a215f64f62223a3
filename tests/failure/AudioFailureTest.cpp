// The audio device failing around the game: missing, failing as it plays, stalling, or never opening.
//
// The game plays on without a word, its presses never wait for the device, and its end waits
// for a stuck device only a bounded time. A device left behind keeps audio off for the rest of
// its process, so each case needs a process of its own, as CTest gives it.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <limits.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <ostream>
#include <string>

#include <QApplication>

#include "tests/windows/GameWindows.h"
#include "tests/ScratchFolder.h"
#include "tests/WaitBound.h"

namespace korv::test {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// SDL's disk driver as the device: it writes what it plays into a file, at the pace of a sound card.
void UseDiskDevice(const std::string& path) {
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", path.c_str(), 1);
}

struct DeviceCase {
    const char* name;
    // Stages the device; returns the read end of a pipe the test holds, or -1.
    std::function<int(const std::string& fifo)> stage;
    bool opens;      // the device opens and takes play requests
    bool released;   // the program's end gets the device back
};

void PrintTo(const DeviceCase& device, std::ostream* out) { *out << device.name; }

const DeviceCase kDevices[] = {
    {"NoDevice",
     [](const std::string&) {
         setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
         return -1;
     },
     false, true},
    {"OutputPathVanished",
     [](const std::string&) {
         UseDiskDevice("/nonexistent/korvanite/cues.raw");
         return -1;
     },
     false, true},
    // Every write fails: SDL drops the device at its first buffer, while the game plays on.
    {"DiskFull",
     [](const std::string&) {
         UseDiskDevice("/dev/full");
         return -1;
     },
     true, true},
    // A sink that stops taking samples: the driver blocks in its write once the pipe is full.
    {"Stalls",
     [](const std::string& fifo) {
         UseDiskDevice(fifo);
         return open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
     },
     true, false},
    // Opening waits for a reader that never comes.
    {"NeverOpens",
     [](const std::string& fifo) {
         UseDiskDevice(fifo);
         return -1;
     },
     false, false},
};

class FailingAudio : public GameWindows, public testing::WithParamInterface<DeviceCase> {
protected:
    void SetUp() override {
        GameWindows::SetUp();
        SetCueBackend(nullptr);  // the SDL player, as in the program
        fifo_ = test::ScratchPath(std::string(GetParam().name) + ".fifo");
        std::remove(fifo_.c_str());
        ASSERT_EQ(mkfifo(fifo_.c_str(), 0600), 0);
        reader_ = GetParam().stage(fifo_);
    }

    void TearDown() override {
        // A driver stuck writing into the pipe gets its error now, so the process can flush and end; the error,
        // not the signal a write to a pipe without a reader raises, which would end the test's process.
        std::signal(SIGPIPE, SIG_IGN);
        if (reader_ >= 0) close(reader_);
        std::remove(fifo_.c_str());
        GameWindows::TearDown();
    }

    // Whether the pipe the test holds is so full that the driver's next write blocks.
    bool PipeFull() const {
        int queued = 0;
        if (reader_ < 0 || ioctl(reader_, FIONREAD, &queued) != 0) return false;
        return queued > fcntl(reader_, F_GETPIPE_SZ) - PIPE_BUF;
    }

    // The longest a press on the board takes, cue and all.
    std::chrono::milliseconds SlowestOfPresses(int presses) {
        std::chrono::milliseconds slowest{0};
        for (int i = 0; i < presses; ++i) {
            const Clock::time_point start = Clock::now();
            Press(i % 2 == 0 ? Qt::LeftButton : Qt::RightButton, CellCentre(i % 20, i / 20));
            slowest = std::max(slowest, std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start));
        }
        return slowest;
    }

    std::string fifo_;
    int reader_ = -1;
    static inline bool deviceLeftBehind_ = false;
};

TEST_P(FailingAudio, GamePlaysOnSilentlyAndItsEndWaitsABoundedTime) {
    const DeviceCase& device = GetParam();
    if (deviceLeftBehind_) GTEST_SKIP() << "an earlier case in this process left its device behind";
    // Started as the program starts it: the device is looked for once the main window is up.
    PrepareAudio();
    ShowMain();
    OpenAudio();
    // The device opens and takes the new-game cue, and a stalling one blocks in its write; nothing tells of a
    // device that will not open, which is given the time an opening takes.
    if (device.opens) {
        ASSERT_TRUE(QTest::qWaitFor(AudioReady, kWaitBoundMs)) << "the device never opened";
    } else {
        QTest::qWait(1500);
    }
    if (reader_ >= 0) {
        ASSERT_TRUE(QTest::qWaitFor([this] { return PipeFull(); }, kWaitBoundMs)) << "the driver never stalled";
    }
    EXPECT_EQ(AudioReady(), device.opens);

    EXPECT_LT(SlowestOfPresses(40).count(), 200);
    EXPECT_EQ(Game().correctMarks + Game().wrongMarks,
              std::count(Game().board.begin(), Game().board.end(), Full));
    // The settings window opens and closes, its sound box's cue and all.
    WhenShown(settings, [this] {
        QTest::mouseClick(settings->windowHandle(), Qt::LeftButton, {}, {215, 84});
        QTest::mouseClick(settings->windowHandle(), Qt::LeftButton, {}, {215, 84});
        QTest::mouseClick(settings->windowHandle(), Qt::LeftButton, {}, {288 + 34, 213 + 9});
    });
    ClickMain({96 + 34, 320 + 9});
    EXPECT_FALSE(settings->isVisible());
    // No message of the game's own: its four windows are all there is.
    for (QWidget* window : QApplication::topLevelWidgets())
        EXPECT_TRUE(!window->isVisible() || window == puzzlemain) << window->metaObject()->className();

    const Clock::time_point stopping = Clock::now();
    const bool released = StopAudio();
    deviceLeftBehind_ = !released;
    EXPECT_EQ(released, device.released);
    EXPECT_LT(Clock::now() - stopping, 4s);
    EXPECT_FALSE(AudioReady());
    // A device left behind keeps audio off for the rest of the run.
    if (!device.released) {
        PrepareAudio();
        OpenAudio();
        PlayCue("snd01");
        EXPECT_FALSE(AudioReady());
    }
}

INSTANTIATE_TEST_SUITE_P(Devices, FailingAudio, testing::ValuesIn(kDevices),
                         [](const testing::TestParamInfo<DeviceCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace korv::test

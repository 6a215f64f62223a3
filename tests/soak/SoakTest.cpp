// Soak: seeded random player and window-system events on the real windows, invariants checked after every one.
// Leaks are checked at the end by LeakSanitizer in the sanitized build.
//
// The normal test run plays a short sequence. The full length, and other seeds:
//   KORV_SOAK_EVENTS=100000 KORV_SOAK_SEED=7 build-test/tests/soak/soak_test
// or tools/soak.sh, which builds with the sanitizers first.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <QDesktopServices>
#include <QEventLoop>
#include <QUrl>

#include "tests/soak/GameInvariants.h"
#include "tests/soak/GatedCues.h"
#include "tests/soak/SoakPlayer.h"
#include "tests/windows/GameWindows.h"

namespace korv::test {
namespace {

using Clock = std::chrono::steady_clock;

constexpr long kDefaultEvents = 10000;
constexpr std::size_t kTrailLength = 40;
constexpr long kSurfaceCheckEvery = 256;

long EnvNumber(const char* name, long fallback) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0' ? std::strtol(value, nullptr, 10) : fallback;
}

// Stands in for the desktop's handler of web addresses, so the links open nothing real.
class LinkDesktop : public QObject {
    Q_OBJECT

public:
    explicit LinkDesktop(SoakPlayer& player) : player_(player) {
        QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "open");
    }
    ~LinkDesktop() override { QDesktopServices::unsetUrlHandler(QStringLiteral("https")); }

public slots:
    void open(const QUrl&) { player_.LinkOpened(); }

private:
    SoakPlayer& player_;
};

// The offscreen platform warns at every modal window that it cannot raise it or grab the keyboard.
void DropPlatformComplaints(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.startsWith(QLatin1String("This plugin does not support"))) return;
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

class Soak : public GameWindows {
protected:
    void SetUp() override {
        GameWindows::SetUp();
        qInstallMessageHandler(DropPlatformComplaints);
    }
    void TearDown() override {
        qInstallMessageHandler(nullptr);
        GameWindows::TearDown();
    }

    // Whatever is open at the end closes as the player would close it.
    void CloseEverything() {
        if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
        for (QWidget* window : {static_cast<QWidget*>(settings), static_cast<QWidget*>(info2),
                                static_cast<QWidget*>(winst2)})
            if (window->isVisible()) window->close();
    }
};

TEST_F(Soak, SeededRandomPlayKeepsTheGameWhole) {
    const long events = EnvNumber("KORV_SOAK_EVENTS", kDefaultEvents);
    const auto seed = static_cast<std::uint64_t>(EnvNumber("KORV_SOAK_SEED", 1));
    GatedCues gatedCues;
    SetCueBackend(&gatedCues);
    ShowMain();

    GameInvariants invariants(*puzzlemain, *settings, *info2, *winst2);
    SoakPlayer player(seed, *puzzlemain, *settings, *info2, *winst2);
    LinkDesktop desktop(player);
    std::deque<std::pair<long, std::string>> trail;
    long played = 0;
    bool failed = false;
    double slowestMs = 0;
    std::string slowest;
    QEventLoop loop;
    const Clock::time_point start = Clock::now();

    // Each step schedules the next before it plays, so that steps go on inside the loop of any
    // modal window that its event opens.
    std::function<void()> step = [&] {
        if (failed || played == events) {
            CloseEverything();
            loop.quit();
            return;
        }
        const long index = ++played;
        if (index == events / 3 || index == 2 * events / 3) player.PasteMegabyteSoon();
        QTimer::singleShot(player.NextPause(), &loop, step);

        // Entered before it plays, so that the events inside a modal window follow the one that opened it.
        trail.emplace_back(index, "(still playing)");
        if (trail.size() > kTrailLength) trail.pop_front();
        const Clock::time_point began = Clock::now();
        const long before = played;
        std::string what = player.Play();
        for (auto& [at, entry] : trail)
            if (at == index) entry = what;
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - began).count();
        if (played == before && ms > slowestMs) {  // no steps ran inside this one
            slowestMs = ms;
            slowest = what;
        }

        std::vector<std::string> broken = invariants.Check();
        if (index % kSurfaceCheckEvery == 0) {
            const std::vector<std::string> surface = invariants.CheckSurface();
            broken.insert(broken.end(), surface.begin(), surface.end());
        }
        broken.insert(broken.end(), gatedCues.broken.begin(), gatedCues.broken.end());
        gatedCues.broken.clear();
        if (broken.empty()) return;
        std::string report = "seed " + std::to_string(seed) + ", after event " + std::to_string(index) + ":\n";
        for (const std::string& rule : broken) report += "  broken: " + rule + "\n";
        report += "last events:\n";
        for (const auto& [at, event] : trail) report += "  " + std::to_string(at) + ": " + event + "\n";
        ADD_FAILURE() << report;
        failed = true;
    };
    QTimer::singleShot(0, &loop, step);
    loop.exec();

    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    const PlayTally& tally = player.tally();
    std::printf("soak: seed %llu, %ld events in %.1f s (%.0f a second); slowest %.0f ms: %s\n"
                "soak: %d wins (%d by a stroke's move), %d strokes, %d settings and %d info openings, %d quits, "
                "%d megabyte pastes, %d links, %d cues\n",
                static_cast<unsigned long long>(seed), played, seconds, double(played) / seconds, slowestMs,
                slowest.c_str(), tally.wins, tally.winsMidStroke, tally.strokes, tally.settingsOpened,
                tally.infoOpened, tally.quits, tally.megabytePastes, tally.linksOpened, gatedCues.played);
    EXPECT_EQ(played, events);
    for (const std::string& rule : invariants.CheckSurface()) ADD_FAILURE() << "at the end: " << rule;
    // A run long enough to mean something reaches every window and a finished picture.
    if (events >= 5000) {
        EXPECT_GT(tally.wins, 0);
        EXPECT_GT(tally.settingsOpened, 0);
        EXPECT_GT(tally.infoOpened, 0);
        EXPECT_GT(tally.quits, 0);
        EXPECT_GT(tally.megabytePastes, 0);
    }
}

}  // namespace
}  // namespace korv::test

#include "SoakTest.moc"

// Show of the settings, info and win windows, first and second, against a bare window, each run a fresh process.
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWindow>

#include "bench/Median.h"
#include "bench/windows/BenchWindows.h"
#include "ui/ModalShow.h"

namespace korv::bench {
namespace {

using Clock = std::chrono::steady_clock;

enum Window { kBare, kSettings, kInfo, kWin, kWindows };
constexpr const char* kNames[kWindows] = {"bare window", "settings", "info", "win"};

// Microseconds from the call that shows the window to the end of its first expose: [window][first, second].
using Times = std::array<std::array<double, 2>, kWindows>;

// Closes the window as soon as the event loop is back from the expose that drew it, and notes that moment.
class ClosedWhenExposed : public QObject {
public:
    explicit ClosedWhenExposed(QWidget& window) : window_(window) { qApp->installEventFilter(this); }
    ~ClosedWhenExposed() override { qApp->removeEventFilter(this); }

    Clock::time_point exposedAt() const { return exposedAt_; }

private:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QWindow* native = window_.windowHandle();
        if (!armed_ && event->type() == QEvent::Expose && native != nullptr && watched == native) {
            armed_ = true;
            // Queued, so that it runs once the expose has been handled, painting included.
            QTimer::singleShot(0, this, [this] {
                exposedAt_ = Clock::now();
                window_.close();
            });
        }
        return false;
    }

    QWidget& window_;
    bool armed_ = false;
    Clock::time_point exposedAt_;
};

double TimeShow(QWidget& window, const std::function<void()>& showModal) {
    ClosedWhenExposed watcher(window);
    const Clock::time_point start = Clock::now();
    showModal();
    return std::chrono::duration<double, std::micro>(watcher.exposedAt() - start).count();
}

// One run, in a process of its own: the picture cache and Qt's first-use work start empty.
bool Measure(Times& times) {
    int argc = 1;
    char name[] = "window_show_bench";
    char* argv[] = {name, nullptr};
    QApplication application(argc, argv);
    BenchWindows windows;
    if (!windows.ShowMain()) return false;

    // First, so that it and not a game window pays for anything Qt does at its second top-level's show.
    QWidget bare;
    bare.resize(392, 241);
    ui::ModalShow bareShow(&bare);
    const std::array<std::function<void()>, kWindows> shows = {
        [&] { bareShow.exec(); },
        [&] { windows.settings.ShowModal(); },
        [&] { windows.info.ShowModal(); },
        [&] { windows.win.ShowModal(); },
    };
    const std::array<QWidget*, kWindows> widgets = {&bare, &windows.settings, &windows.info, &windows.win};
    for (int show = 0; show < 2; ++show)
        for (int w = 0; w < kWindows; ++w) times[w][show] = TimeShow(*widgets[w], shows[w]);
    return true;
}

bool MeasureInChild(Times& times) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return false;
    const pid_t child = fork();
    if (child == 0) {
        close(pipeEnds[0]);
        Times measured{};
        const bool ok = Measure(measured);
        const bool written = ok && write(pipeEnds[1], &measured, sizeof measured) == sizeof measured;
        _exit(written ? 0 : 1);
    }
    close(pipeEnds[1]);
    const bool read = child > 0 && ::read(pipeEnds[0], &times, sizeof times) == sizeof times;
    close(pipeEnds[0]);
    int status = 0;
    if (child > 0) waitpid(child, &status, 0);
    return read && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace
}  // namespace korv::bench

int main(int argc, char** argv) {
    using namespace korv::bench;
    const int runs = argc > 1 ? std::atoi(argv[1]) : 15;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    std::array<std::array<std::vector<double>, 2>, kWindows> series;
    for (int run = 0; run < runs; ++run) {
        Times times{};
        if (!MeasureInChild(times)) {
            std::fprintf(stderr, "window_show_bench: a run failed\n");
            return 1;
        }
        for (int w = 0; w < kWindows; ++w)
            for (int show = 0; show < 2; ++show) series[w][show].push_back(times[w][show]);
    }
    std::printf("window show to exposed (offscreen), %d fresh processes; medians, ratio to the bare window's\n",
                runs);
    const double bareFirst = Median(series[kBare][0]);
    const double bareSecond = Median(series[kBare][1]);
    for (int w = 0; w < kWindows; ++w) {
        const double first = Median(series[w][0]);
        const double second = Median(series[w][1]);
        std::printf("%-12s first show %8.0f us (x%.2f)   second show %8.0f us (x%.2f)\n", kNames[w], first,
                    first / bareFirst, second, second / bareSecond);
    }
    return 0;
}

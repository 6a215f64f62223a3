// First-paint watch over Xlib: the program's window is found by its _NET_WM_PID, its changes come from XDamage.
#include "bench/startup/FirstPaintWatch.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <memory>
#include <thread>

namespace korv::bench {
namespace {

using Clock = std::chrono::steady_clock;

constexpr auto kPatience = std::chrono::seconds(20);

// A window that dies under us (the program exits) must not end the watcher through Xlib's default handler.
int IgnoreXError(Display*, XErrorEvent*) { return 0; }

struct DisplayCloser {
    void operator()(Display* display) const { XCloseDisplay(display); }
};

long WindowPid(Display* display, Window window) {
    const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* value = nullptr;
    long pid = -1;
    if (XGetWindowProperty(display, window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &count, &after,
                           &value) == Success &&
        value != nullptr) {
        if (format == 32 && count == 1) pid = *reinterpret_cast<long*>(value);
        XFree(value);
    }
    return pid;
}

double PeakKiB(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string key;
    while (status >> key) {
        if (key == "VmHWM:") {
            double kib = 0;
            status >> kib;
            return kib;
        }
        status.ignore(4096, '\n');
    }
    return 0;
}

void EndChild(pid_t pid) {
    kill(pid, SIGTERM);
    int status = 0;
    waitpid(pid, &status, 0);
}

// Grabs the window and asks the check; the image lives only for the check.
bool Passes(Display* display, Window window, int width, int height, const FrameCheck& painted) {
    XImage* image = XGetImage(display, window, 0, 0, static_cast<unsigned>(width), static_cast<unsigned>(height),
                              AllPlanes, ZPixmap);
    if (image == nullptr) return false;
    bool passed = false;
    if (image->bits_per_pixel == 32 && image->red_mask == 0xFF0000) {
        const ScreenFrame frame{width, height, reinterpret_cast<const std::uint8_t*>(image->data),
                                image->bytes_per_line};
        passed = painted(frame);
    }
    XDestroyImage(image);
    return passed;
}

}  // namespace

bool MeasureStartup(const std::string& program, const FrameCheck& painted, int settleMs, StartupFigures& figures,
                    std::string& error) {
    const std::unique_ptr<Display, DisplayCloser> owned(XOpenDisplay(nullptr));
    Display* display = owned.get();
    if (display == nullptr) {
        error = "cannot open the X display";
        return false;
    }
    XSetErrorHandler(IgnoreXError);
    int damageEvent = 0;
    int damageError = 0;
    if (!XDamageQueryExtension(display, &damageEvent, &damageError)) {
        error = "the X server has no DAMAGE extension";
        return false;
    }
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);

    const Clock::time_point start = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    if (pid < 0) {
        error = "cannot start " + program;
        return false;
    }

    Window window = 0;
    XWindowAttributes attributes{};
    Damage damage = 0;
    bool changed = false;
    bool passed = false;
    while (!passed && Clock::now() - start < kPatience) {
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid) {
            error = program + " ended before its first paint";
            return false;
        }
        pollfd connection{ConnectionNumber(display), POLLIN, 0};
        if (XPending(display) == 0) poll(&connection, 1, 50);
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify && window == 0 && event.xmap.event == root &&
                WindowPid(display, event.xmap.window) == pid) {
                window = event.xmap.window;
                XGetWindowAttributes(display, window, &attributes);
                damage = XDamageCreate(display, window, XDamageReportNonEmpty);
                changed = true;  // it may have painted before the damage object existed
            } else if (event.type == damageEvent + XDamageNotify && damage != 0) {
                XDamageSubtract(display, damage, None, None);
                changed = true;
            }
        }
        if (!changed) continue;
        changed = false;
        const Clock::time_point seen = Clock::now();
        if (Passes(display, window, attributes.width, attributes.height, painted)) {
            figures.firstPaintMs = std::chrono::duration<double, std::milli>(seen - start).count();
            passed = true;
        }
    }
    if (damage != 0) XDamageDestroy(display, damage);
    XSync(display, False);
    if (!passed) {
        error = program + (window == 0 ? " showed no window" : " never showed its first paint");
        EndChild(pid);
        return false;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(settleMs));
    figures.peakKiB = PeakKiB(pid);
    EndChild(pid);
    return true;
}

}  // namespace korv::bench

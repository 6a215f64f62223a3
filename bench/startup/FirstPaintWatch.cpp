// First-paint watch over Xlib: the program's window is found by its _NET_WM_PID, its changes come from XDamage.
#include "bench/startup/FirstPaintWatch.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>
#include <signal.h>
#include <sys/ipc.h>
#include <sys/shm.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <string_view>
#include <thread>

namespace korv::bench {
namespace {

// Each WaitUntil gives up this long after it is called.
constexpr auto kPatience = std::chrono::seconds(20);

// A window that dies under us (the program exits) must not end the watcher through Xlib's default handler.
int IgnoreXError(Display*, XErrorEvent*) { return 0; }

// Reads _NET_WM_PID as one 32-bit CARDINAL and returns -1 when it is missing or has the wrong
// format or count. Xlib hands format-32 data back as an array of long, hence the cast.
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

}  // namespace

// Grabs through memory shared with the server: a large window's pixels then cost the server one copy and
// no trip through the socket, which would hold up the program's own drawing (a grab of 1392 x 1392 took
// 30 to 110 ms that way). One segment, of the screen's size, for every grab.
struct WatchedProgram::SharedGrab {
    // The segment is attached to the server only when attached is true; visual and depth are
    // filled in once the window is found, because XShmCreateImage needs them.
    XShmSegmentInfo segment{};
    std::size_t bytes = 0;
    bool attached = false;
    Visual* visual = nullptr;  // the window's
    int depth = 0;

    // Detaches only this process's mapping; the server's detach happens in ~WatchedProgram, whose
    // body runs before shared_ is destroyed.
    ~SharedGrab() {
        if (segment.shmaddr != nullptr) shmdt(segment.shmaddr);
    }
};

// Every failure leaves display_ null, which Launch reports. A missing DAMAGE extension closes the
// display; a missing MIT-SHM one only leaves shared_ null, so Grab falls back to XGetImage.
WatchedProgram::WatchedProgram() : display_(XOpenDisplay(nullptr)) {
    if (display_ == nullptr) return;
    XSetErrorHandler(IgnoreXError);
    int damageError = 0;
    if (!XDamageQueryExtension(display_, &damageEvent_, &damageError)) {
        XCloseDisplay(display_);
        display_ = nullptr;
        return;
    }
    // Substructure events on the root report the map and configure events of top-level windows,
    // which Handle uses to find and follow the program's window.
    XSelectInput(display_, DefaultRootWindow(display_), SubstructureNotifyMask);
    if (XShmQueryExtension(display_)) {
        auto shared = std::make_unique<SharedGrab>();
        const Screen* screen = DefaultScreenOfDisplay(display_);
        // For a 1920 x 1080 screen, this is 8,294,400 bytes.
        shared->bytes = static_cast<std::size_t>(screen->width) * screen->height * 4;
        shared->segment.shmid = shmget(IPC_PRIVATE, shared->bytes, IPC_CREAT | 0600);
        if (shared->segment.shmid >= 0) {
            shared->segment.shmaddr = static_cast<char*>(shmat(shared->segment.shmid, nullptr, 0));
            // shmat signals failure with (void*)-1, not null.
            if (shared->segment.shmaddr == reinterpret_cast<char*>(-1)) shared->segment.shmaddr = nullptr;
            shared->segment.readOnly = False;
            shared->attached = shared->segment.shmaddr != nullptr && XShmAttach(display_, &shared->segment);
            // The sync lets the server finish the attach before the segment is marked for removal,
            // since a removed segment can no longer be attached.
            XSync(display_, False);
            // Marked for removal at once: it goes when both sides have let go, however the run ends.
            shmctl(shared->segment.shmid, IPC_RMID, nullptr);
        }
        // A segment that did not attach is dropped here, and its local mapping is detached by
        // SharedGrab's destructor.
        if (shared->attached) shared_ = std::move(shared);
    }
    XSync(display_, False);
}

// The server-side objects are released while the display is still open; then the child is ended
// and reaped, and the display is closed last.
WatchedProgram::~WatchedProgram() {
    if (display_ != nullptr) {
        if (damage_ != 0) XDamageDestroy(display_, damage_);
        if (shared_ != nullptr) XShmDetach(display_, &shared_->segment);
        XSync(display_, False);
    }
    // pid_ is -1 once WaitUntil has reaped the child, so an ended program is neither signalled nor
    // waited for again.
    if (pid_ > 0) {
        kill(pid_, SIGTERM);
        int status = 0;
        waitpid(pid_, &status, 0);
    }
    if (display_ != nullptr) XCloseDisplay(display_);
}

bool WatchedProgram::Launch(const std::vector<std::string>& command, std::string& error,
                            const std::vector<std::string>& changes) {
    if (display_ == nullptr) {
        error = "cannot open the X display, or it has no DAMAGE extension";
        return false;
    }
    // command.at(0) throws on an empty command; execve does not search PATH, so the program must
    // be given as a path.
    program_ = command.at(0);
    const std::vector<char*> argv = ExecList(command);
    const std::vector<std::string> environment = EnvironmentWith(changes);
    const std::vector<char*> envp = ExecList(environment);
    // Taken before the fork, so the cost of the fork counts toward the first paint.
    launchedAt_ = Clock::now();
    pid_ = fork();
    if (pid_ == 0) {
        execve(argv[0], argv.data(), envp.data());
        // When execve fails, the child exits with 127 without running the parent's exit handlers,
        // and WaitUntil then reports that the program ended.
        _exit(127);
    }
    if (pid_ < 0) {
        error = "cannot start " + program_;
        return false;
    }
    return true;
}

// Drains only the events already queued and never blocks.
void WatchedProgram::Handle() {
    const Window root = DefaultRootWindow(display_);
    while (XPending(display_) > 0) {
        XEvent event;
        XNextEvent(display_, &event);
        // Only the first top-level window mapped whose _NET_WM_PID is the child's is taken; later
        // maps are ignored once window_ is set.
        if (event.type == MapNotify && window_ == 0 && event.xmap.event == root &&
            WindowPid(display_, event.xmap.window) == pid_) {
            window_ = event.xmap.window;
            XWindowAttributes attributes{};
            XGetWindowAttributes(display_, window_, &attributes);
            width_ = attributes.width;
            height_ = attributes.height;
            if (shared_ != nullptr) {
                shared_->visual = attributes.visual;
                shared_->depth = attributes.depth;
            }
            // With ReportNonEmpty, the server sends one notify each time the damage goes from
            // empty to non-empty.
            damage_ = XDamageCreate(display_, window_, XDamageReportNonEmpty);
            changed_ = true;  // it may have painted before the damage object existed
        } else if (event.type == ConfigureNotify && window_ != 0 && event.xconfigure.window == window_) {
            // A size change clears drawnAtSize_ until the next damage report shows drawing at the
            // new size.
            if (event.xconfigure.width != width_ || event.xconfigure.height != height_) drawnAtSize_ = false;
            width_ = event.xconfigure.width;
            height_ = event.xconfigure.height;
        } else if (event.type == damageEvent_ + XDamageNotify && damage_ != 0) {
            // Emptying the damage re-arms the notify, so the next drawing is reported again.
            XDamageSubtract(display_, damage_, None, None);
            changed_ = true;
            drawnAtSize_ = true;
        }
    }
}

bool WatchedProgram::WaitUntil(const FrameCheck& painted, Clock::time_point from, double& ms, std::string& error,
                               int width, int height) {
    const Clock::time_point giveUp = Clock::now() + kPatience;
    while (Clock::now() < giveUp) {
        int status = 0;
        // WNOHANG returns the pid only once the child has ended; clearing pid_ tells the
        // destructor that it is already reaped.
        if (waitpid(pid_, &status, WNOHANG) == pid_) {
            pid_ = -1;
            error = program_ + " ended while watched";
            return false;
        }
        pollfd connection{ConnectionNumber(display_), POLLIN, 0};
        // XPending flushes and reads without blocking; the poll waits at most 50 ms, so the
        // child's exit and the deadline are checked often.
        if (XPending(display_) == 0) poll(&connection, 1, 50);
        Handle();
        if (!changed_) continue;
        // The server reports the new size before any drawing at it: what was drawn before needs no grab.
        if (width > 0 && (width_ != width || height_ != height || !drawnAtSize_)) continue;
        // Cleared before the grab, so damage reported during the grab or the check leads to
        // another grab.
        changed_ = false;
        // Taken before the grab: the damage that led here was reported once the server had drawn it.
        const Clock::time_point seen = Clock::now();
        bool passed = false;
        // The check runs while the image is alive; when Grab finds nothing to grab, passed stays
        // false and counts as a grab not passed.
        Grab([&](const ScreenFrame& frame) { passed = painted(frame); });
        if (passed) {
            ms = std::chrono::duration<double, std::milli>(seen - from).count();
            return true;
        }
        ++grabsNotPassed_;
    }
    error = program_ + (window_ == 0 ? " showed no window" : " never showed the paint looked for");
    return false;
}

// The sync and Handle take in every event the server had before the key, and changed_ is then
// reset, so only later damage counts.
Clock::time_point WatchedProgram::SendControlKey(unsigned long keysym) {
    XSync(display_, False);
    Handle();
    changed_ = false;
    XKeyEvent key{};
    key.display = display_;
    key.window = window_;
    key.root = DefaultRootWindow(display_);
    key.subwindow = None;
    key.time = CurrentTime;
    key.same_screen = True;
    key.state = ControlMask;
    // XKeysymToKeycode gives 0 when no key carries the keysym.
    key.keycode = XKeysymToKeycode(display_, keysym);
    const Clock::time_point sent = Clock::now();
    key.type = KeyPress;
    XSendEvent(display_, window_, True, KeyPressMask, reinterpret_cast<XEvent*>(&key));
    key.type = KeyRelease;
    XSendEvent(display_, window_, True, KeyReleaseMask, reinterpret_cast<XEvent*>(&key));
    // Flushed without waiting for a reply, so the returned time stays close to the send.
    XFlush(display_);
    return sent;
}

bool WatchedProgram::Grab(const std::function<void(const ScreenFrame&)>& use) {
    if (window_ == 0 || width_ <= 0 || height_ <= 0) return false;
    XImage* image = nullptr;
    bool shared = false;
    // The segment is used only when the window fits it, at 4 bytes per pixel; otherwise the grab
    // goes through the socket.
    if (shared_ != nullptr && static_cast<std::size_t>(width_) * height_ * 4 <= shared_->bytes) {
        image = XShmCreateImage(display_, shared_->visual, static_cast<unsigned>(shared_->depth), ZPixmap, shared_->segment.shmaddr,
                                &shared_->segment, static_cast<unsigned>(width_), static_cast<unsigned>(height_));
        shared = image != nullptr;
        if (shared && !XShmGetImage(display_, window_, image, 0, 0, AllPlanes)) {
            image->data = nullptr;  // the segment's, not the image's to free
            XDestroyImage(image);
            return false;  // resized since the last configure, say
        }
    }
    // A fallback for a missing segment, a window larger than the segment, or an image that could
    // not be created.
    if (image == nullptr)
        image = XGetImage(display_, window_, 0, 0, static_cast<unsigned>(width_), static_cast<unsigned>(height_),
                          AllPlanes, ZPixmap);
    if (image == nullptr) return false;
    // Only 32-bit pixels with red in bits 16 to 23 are handed on; any other format returns false
    // without calling use.
    const bool usable = image->bits_per_pixel == 32 && image->red_mask == 0xFF0000;
    if (usable)
        use(ScreenFrame{image->width, image->height, reinterpret_cast<const std::uint8_t*>(image->data),
                        image->bytes_per_line});
    // The shared image's data belongs to the segment, so it must not be freed with the image.
    if (shared) image->data = nullptr;
    XDestroyImage(image);
    return usable;
}

// Reads whitespace-separated tokens and skips the rest of each line until it reaches "VmHWM:".
// Returns 0 when the file cannot be read, for example after pid_ has become -1 and /proc/-1/status
// does not exist.
double WatchedProgram::PeakKiB() const {
    std::ifstream status("/proc/" + std::to_string(pid_) + "/status");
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

// The wait is timed from launchedAt; after settleMs the peak is read, and the watch's destructor
// then ends the program.
bool MeasureStartup(const std::vector<std::string>& command, const FrameCheck& painted, int settleMs,
                    StartupFigures& figures, std::string& error, const std::vector<std::string>& changes) {
    WatchedProgram watched;
    if (!watched.Launch(command, error, changes) ||
        !watched.WaitUntil(painted, watched.launchedAt(), figures.firstPaintMs, error))
        return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(settleMs));
    figures.peakKiB = watched.PeakKiB();
    return true;
}

// A name keeps its '=', so a change of FOO=1 replaces the inherited FOO=... but keeps FOOBAR=...
// An entry with no '=' gets an empty name, because npos + 1 wraps to 0. The changes are appended
// in the order given.
std::vector<std::string> EnvironmentWith(const std::vector<std::string>& changes) {
    std::vector<std::string> environment;
    const auto name = [](std::string_view entry) { return entry.substr(0, entry.find('=') + 1); };
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string_view inherited = *entry;
        const bool changed = std::any_of(changes.begin(), changes.end(), [&](const std::string& change) {
            return name(change) == name(inherited);
        });
        if (!changed) environment.emplace_back(inherited);
    }
    environment.insert(environment.end(), changes.begin(), changes.end());
    return environment;
}

// The pointers point into the strings of words, so the list must not outlive them.
std::vector<char*> ExecList(const std::vector<std::string>& words) {
    std::vector<char*> list;
    for (const std::string& word : words) list.push_back(const_cast<char*>(word.c_str()));
    list.push_back(nullptr);
    return list;
}

}  // namespace korv::bench

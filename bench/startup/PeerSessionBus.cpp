// The peers' session bus: dbus-daemon in a process group of its own, the accessibility bus asked for with dbus-send.
#include "bench/startup/PeerSessionBus.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <thread>

#include "bench/startup/FirstPaintWatch.h"

namespace korv::bench {
namespace {

constexpr const char* kBusDaemon = "/usr/bin/dbus-daemon";
constexpr const char* kBusSend = "/usr/bin/dbus-send";
// A bus that takes longer than this to go after SIGTERM is killed.
constexpr auto kEndPatience = std::chrono::seconds(2);

std::string Trimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(" \t\n");
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\n") - first + 1);
}

// What `fd` gives until its writers have closed it or, with `lineOnly`, until the end of a line.
std::string Read(int fd, bool lineOnly) {
    std::string text;
    char buffer[512];
    while (!lineOnly || text.find('\n') == std::string::npos) {
        const ssize_t got = read(fd, buffer, sizeof buffer);
        if (got > 0) {
            text.append(buffer, static_cast<std::size_t>(got));
        } else if (got == 0 || errno != EINTR) {
            break;
        }
    }
    return text;
}

// Runs `command` to its end with `environment`; true if it exited with 0, its standard output in `output`.
bool RunToEnd(const std::vector<std::string>& command, const std::vector<std::string>& environment,
              std::string& output) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) return false;
    const std::vector<char*> argv = ExecList(command);
    const std::vector<char*> envp = ExecList(environment);
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(pipeFds[1], STDOUT_FILENO);
        close(pipeFds[0]);
        close(pipeFds[1]);
        execve(argv[0], argv.data(), envp.data());
        _exit(127);
    }
    close(pipeFds[1]);
    if (pid > 0) output = Read(pipeFds[0], false);
    close(pipeFds[0]);
    int status = 0;
    return pid > 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

bool PeerSessionBus::Start(const std::vector<std::string>& changes, std::string& error) {
    // The bus starts its services through a fork that exits at once, so they outlive their parent; as a
    // subreaper this process gets them back, and can wait for their end rather than leave it to init.
    prctl(PR_SET_CHILD_SUBREAPER, 1);
    int pipeFds[2];
    if (pipe(pipeFds) != 0) {
        error = "cannot make a pipe for the session bus";
        return false;
    }
    const std::vector<std::string> command{kBusDaemon, "--session", "--nofork",
                                           "--print-address=" + std::to_string(pipeFds[1])};
    const std::vector<char*> argv = ExecList(command);
    const std::vector<std::string> environment = EnvironmentWith(changes);
    const std::vector<char*> envp = ExecList(environment);
    leader_ = fork();
    if (leader_ == 0) {
        // A session of its own: its services inherit the process group, and end with it. They inherit
        // its output too, which must not mix with the benchmark's; a failure shows in the steps below.
        setsid();
        close(pipeFds[0]);
        const int nowhere = open("/dev/null", O_RDWR);
        for (const int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) dup2(nowhere, fd);
        execve(argv[0], argv.data(), envp.data());
        _exit(127);
    }
    close(pipeFds[1]);
    // The daemon may keep its end open: the address is the first line.
    if (leader_ > 0) address_ = Trimmed(Read(pipeFds[0], true));
    close(pipeFds[0]);
    if (address_.empty()) {
        error = std::string("cannot start a session bus with ") + kBusDaemon;
        return false;
    }

    std::vector<std::string> onBus = changes;
    onBus.push_back(environmentEntry());
    const std::vector<std::string> busEnvironment = EnvironmentWith(onBus);
    std::string accessibilityBus;
    if (!RunToEnd({kBusSend, "--session", "--dest=org.a11y.Bus", "--print-reply=literal", "/org/a11y/bus",
                   "org.a11y.Bus.GetAddress"},
                  busEnvironment, accessibilityBus) ||
        Trimmed(accessibilityBus).empty()) {
        error = "the session bus did not start the accessibility bus";
        return false;
    }
    // The registry is started on the accessibility bus when first called; on a desktop it runs already.
    std::string ignored;
    if (!RunToEnd({kBusSend, "--bus=" + Trimmed(accessibilityBus), "--dest=org.a11y.atspi.Registry",
                   "--print-reply", "/org/a11y/atspi/registry", "org.freedesktop.DBus.Peer.Ping"},
                  busEnvironment, ignored)) {
        error = "the accessibility bus did not start its registry";
        return false;
    }
    return true;
}

PeerSessionBus::~PeerSessionBus() {
    if (leader_ <= 0) return;
    kill(-leader_, SIGTERM);
    const auto giveUp = std::chrono::steady_clock::now() + kEndPatience;
    bool killed = false;
    // Each that ends hands its children to this process, so none of the group is left once no child is.
    for (;;) {
        const pid_t reaped = waitpid(-leader_, nullptr, WNOHANG);
        if (reaped > 0) continue;
        if (reaped < 0 && errno == ECHILD) return;
        if (!killed && std::chrono::steady_clock::now() > giveUp) {
            kill(-leader_, SIGKILL);
            killed = true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

}  // namespace korv::bench

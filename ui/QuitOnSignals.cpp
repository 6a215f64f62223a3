// Stop signals through a self-pipe: the handler only writes the signal's number, the event loop reads it.
#include "ui/QuitOnSignals.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>

#include <QCoreApplication>

namespace korv::ui {
namespace {

constexpr std::array kStopSignals = {SIGTERM, SIGINT, SIGHUP};

int signalWriteEnd = -1;

void WriteSignal(int signal) {
    const int savedErrno = errno;
    const auto number = static_cast<unsigned char>(signal);
    [[maybe_unused]] const ssize_t written = write(signalWriteEnd, &number, 1);
    errno = savedErrno;
}

// The number the handler wrote, or 0 (no signal's number) when there is none to read.
int ReadSignalNumber(int readEnd) {
    unsigned char number = 0;
    return read(readEnd, &number, 1) == 1 ? number : 0;
}

void RestoreDefaults() {
    for (const int signal : kStopSignals) std::signal(signal, SIG_DFL);
}

}  // namespace

QuitOnSignals::QuitOnSignals() {
    if (pipe2(pipe_, O_CLOEXEC | O_NONBLOCK) != 0) return;
    signalWriteEnd = pipe_[1];
    notifier_ = new QSocketNotifier(pipe_[0], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, [this] { readSignal(); });
    struct sigaction action {};
    action.sa_handler = WriteSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : kStopSignals) sigaction(signal, &action, nullptr);
}

QuitOnSignals::~QuitOnSignals() {
    if (notifier_ == nullptr) return;
    RestoreDefaults();
    signalWriteEnd = -1;
    close(pipe_[0]);
    close(pipe_[1]);
}

void QuitOnSignals::EndAsCaught(int signal) {
    if (signal == 0) return;
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

void QuitOnSignals::readSignal() {
    const int number = ReadSignalNumber(pipe_[0]);
    if (number == 0) return;
    RestoreDefaults();
    if (caught_ == 0) caught_ = number;
    // Ends the modal windows' loops as well as the main one.
    QCoreApplication::exit(0);
}

}  // namespace korv::ui

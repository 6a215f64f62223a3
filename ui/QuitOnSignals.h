// Ends the event loop when the process is told to stop (SIGTERM, SIGINT, SIGHUP).
// The program then winds down as after a quit instead of dying with its audio device open.
#pragma once

#include <QObject>
#include <QSocketNotifier>

namespace korv::ui {

// One at a time. A second signal, once the first has been caught, takes its default action, so
// a program that does not wind down can still be stopped.
class QuitOnSignals : public QObject {
public:
    QuitOnSignals();
    ~QuitOnSignals() override;

    // The signal that ended the loop, 0 while none has.
    int caught() const { return caught_; }

    // Ends the process as the caught signal would have, after the program has wound down.
    // Returns when no signal was caught.
    static void EndAsCaught(int signal);

private:
    void readSignal();

    int pipe_[2] = {-1, -1};
    QSocketNotifier* notifier_ = nullptr;
    int caught_ = 0;
};

}  // namespace korv::ui

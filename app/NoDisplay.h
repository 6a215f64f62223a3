// A start without a display: one line that says so and how to start the game, in place of the toolkit's abort.
#pragma once

namespace korv {

// Made just before the QApplication. When the toolkit can open no window system it ends the program
// with status 1 and one line on standard error (no display, or the toolkit's own reason when the platform
// plugin asked for does not exist); what the toolkit says while it starts is held back
// until then and passed on once the application stands.
class NoDisplayGuard {
public:
    NoDisplayGuard();
    NoDisplayGuard(const NoDisplayGuard&) = delete;
    NoDisplayGuard& operator=(const NoDisplayGuard&) = delete;

    // The application stands: the held messages go on to the handler that was there before.
    void applicationStarted();
};

}  // namespace korv

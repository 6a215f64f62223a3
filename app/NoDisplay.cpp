// Start without a display: the toolkit's messages held while it starts, and its fatal one turned into a plain line.
#include "app/NoDisplay.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <vector>

#include <QByteArray>
#include <QString>
#include <QtGlobal>

namespace korv {
namespace {

constexpr int kNoDisplayStatus = 1;

struct HeldMessage {
    QtMsgType type;
    std::string category;
    QString text;
};

std::mutex heldMutex;
std::vector<HeldMessage> held;
QtMessageHandler previousHandler = nullptr;

// What the toolkit could have tried, for the one line.
std::string DisplaysNamed() {
    const QByteArray x11 = qgetenv("DISPLAY");
    const QByteArray wayland = qgetenv("WAYLAND_DISPLAY");
    if (x11.isEmpty() && wayland.isEmpty()) return "neither DISPLAY nor WAYLAND_DISPLAY is set";
    std::string named = "none answers at";
    if (!x11.isEmpty()) named += " DISPLAY=" + x11.toStdString();
    if (!wayland.isEmpty()) named += " WAYLAND_DISPLAY=" + wayland.toStdString();
    return named;
}

void HoldOrEnd(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    // The only fatal message of the toolkit's start: no platform plugin could open its window system.
    if (type == QtFatalMsg) {
        std::fprintf(stderr,
                     "korvanite: no display to open (%s); start it from a graphical desktop session, X11 or Wayland\n",
                     DisplaysNamed().c_str());
        std::_Exit(kNoDisplayStatus);
    }
    const std::lock_guard lock(heldMutex);
    held.push_back({type, context.category ? context.category : "default", text});
}

}  // namespace

NoDisplayGuard::NoDisplayGuard() { previousHandler = qInstallMessageHandler(HoldOrEnd); }

void NoDisplayGuard::applicationStarted() {
    qInstallMessageHandler(previousHandler);
    std::vector<HeldMessage> messages;
    {
        const std::lock_guard lock(heldMutex);
        messages.swap(held);
    }
    for (const HeldMessage& message : messages) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.category.c_str());
        qt_message_output(message.type, context, message.text);
    }
}

}  // namespace korv

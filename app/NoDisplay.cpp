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

// A platform plugin that the toolkit could not find at all (a misspelt QT_QPA_PLATFORM, one not installed) is
// no missing display: its own words say what went wrong. One that was found but could not start has met no
// display. Empty when no such words were held.
std::string PluginNotFound(const QString& fatalText) {
    const std::lock_guard lock(heldMutex);
    for (const HeldMessage& message : held) {
        if (message.category != "qt.qpa.plugin" || !message.text.startsWith(QLatin1String("Could not find"))) continue;
        std::string reason = message.text.toStdString();
        const qsizetype available = fatalText.indexOf(QLatin1String("Available platform plugins"));
        if (available >= 0) reason += "; " + fatalText.mid(available).trimmed().toStdString();
        return reason;
    }
    return {};
}

void HoldOrEnd(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    // The only fatal message of the toolkit's start: no platform plugin could open its window system.
    if (type == QtFatalMsg) {
        const std::string notFound = PluginNotFound(text);
        if (!notFound.empty())
            std::fprintf(stderr, "korvanite: the window system could not be started: %s\n", notFound.c_str());
        else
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

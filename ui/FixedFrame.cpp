// Fixed frame: window flags for every platform, and the Motif hints of the X window.
#include "ui/FixedFrame.h"

#include <array>
#include <cstdint>
#include <cstdlib>

#include <QEvent>
#include <QGuiApplication>
#include <QWindow>
#include <xcb/xcb.h>

namespace korv::ui {
namespace {

// The Motif window manager hints, as window managers read them: flags, functions, decorations, input mode, status.
constexpr std::uint32_t kHintsFunctions = 1u << 0;
constexpr std::uint32_t kHintsDecorations = 1u << 1;
constexpr std::uint32_t kFunctionMove = 1u << 2;
constexpr std::uint32_t kFunctionMinimise = 1u << 3;
constexpr std::uint32_t kFunctionClose = 1u << 5;
constexpr std::uint32_t kDecorationBorder = 1u << 1;
constexpr std::uint32_t kDecorationTitle = 1u << 3;
constexpr std::uint32_t kDecorationMenu = 1u << 4;
constexpr std::uint32_t kDecorationMinimise = 1u << 5;

xcb_atom_t MotifHintsAtom(xcb_connection_t* connection) {
    static const xcb_atom_t atom = [connection] {
        static constexpr char kName[] = "_MOTIF_WM_HINTS";
        xcb_intern_atom_reply_t* reply =
            xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, sizeof kName - 1, kName), nullptr);
        const xcb_atom_t interned = reply != nullptr ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
        std::free(reply);
        return interned;
    }();
    return atom;
}

// Move and close always; minimise only where the flags offer it, which a dialog's do not.
std::array<std::uint32_t, 5> FixedHints(const QWindow& window) {
    const bool minimisable = window.flags().testFlag(Qt::WindowMinimizeButtonHint);
    return {kHintsFunctions | kHintsDecorations,
            kFunctionMove | kFunctionClose | (minimisable ? kFunctionMinimise : 0),
            kDecorationBorder | kDecorationTitle | kDecorationMenu | (minimisable ? kDecorationMinimise : 0), 0, 0};
}

void WriteFixedHints(QWindow* window) {
    // Other platforms may answer for X11 too (the offscreen one does, without a connection of use).
    if (QGuiApplication::platformName() != QLatin1String("xcb") || window == nullptr) return;
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 == nullptr) return;
    xcb_connection_t* connection = x11->connection();
    const xcb_atom_t atom = MotifHintsAtom(connection);
    if (atom == XCB_ATOM_NONE) return;
    const std::array<std::uint32_t, 5> hints = FixedHints(*window);
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window->winId()), atom, atom,
                        32, hints.size(), hints.data());
}

}  // namespace

FixedFrame::FixedFrame(QWidget* window) : QObject(window), window_(window) {
    // New flags hide a window that is shown.
    const bool shown = window_->isVisible();
    window_->setWindowFlags((window_->windowFlags() & Qt::WindowType_Mask) | Qt::CustomizeWindowHint |
                            Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                            Qt::WindowCloseButtonHint);
    window_->installEventFilter(this);
    if (shown) window_->show();
}

bool FixedFrame::eventFilter(QObject* watched, QEvent* event) {
    // The native window exists by the show, and is mapped after it.
    if (watched == window_ && event->type() == QEvent::Show) WriteFixedHints(window_->windowHandle());
    return false;
}

}  // namespace korv::ui

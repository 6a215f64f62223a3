// Modal show through a local event loop that ends when the window is hidden.
#include "ui/ModalShow.h"

#include <QEvent>
#include <QMouseEvent>
#include <QWindow>

#include "ui/ClickThrough.h"
#include "ui/WindowGone.h"

namespace korv::ui {

ModalShow::ModalShow(QWidget* window, std::function<void()> beforeShow)
    : QObject(window), window_(window), beforeShow_(std::move(beforeShow)) {
    // A dialog of the window it was opened from: window managers keep it above that one. It offers no
    // minimising: a minimised modal window would leave the main window to wait, unreachable.
    window_->setWindowFlags((window_->windowFlags() & ~(Qt::WindowType_Mask | Qt::WindowMinimizeButtonHint)) |
                            Qt::Dialog);
    window_->setWindowModality(Qt::ApplicationModal);
    window_->installEventFilter(this);
    new WindowGone(window_);
}

void ModalShow::exec() {
    if (beforeShow_) beforeShow_();
    QEventLoop loop;
    running_ = &loop;
    window_->show();
    // The window's presses, before any control takes them; the same window object across native windows.
    window_->windowHandle()->installEventFilter(this);
    loop.exec(QEventLoop::DialogExec);
    running_ = nullptr;
}

bool ModalShow::eventFilter(QObject* watched, QEvent* event) {
    // A close hides the window; a spontaneous hide only means it was minimised.
    if (watched == window_ && event->type() == QEvent::Hide && !event->spontaneous() && running_)
        running_->quit();
    if (watched == window_->windowHandle() &&
        (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick))
        NotePressOnModalWindow(window_->windowHandle(), *static_cast<QMouseEvent*>(event));
    return false;
}

}  // namespace korv::ui

// Modal show through a local event loop that ends when the window is hidden.
#include "ui/ModalShow.h"

#include <QEvent>

namespace korv::ui {

ModalShow::ModalShow(QWidget* window, std::function<void()> beforeShow)
    : QObject(window), window_(window), beforeShow_(std::move(beforeShow)) {
    window_->setWindowModality(Qt::ApplicationModal);
    window_->installEventFilter(this);
}

void ModalShow::exec() {
    if (beforeShow_) beforeShow_();
    QEventLoop loop;
    running_ = &loop;
    window_->show();
    loop.exec(QEventLoop::DialogExec);
    running_ = nullptr;
}

bool ModalShow::eventFilter(QObject* watched, QEvent* event) {
    // A close hides the window; a spontaneous hide only means it was minimised.
    if (watched == window_ && event->type() == QEvent::Hide && !event->spontaneous() && running_)
        running_->quit();
    return false;
}

}  // namespace korv::ui

// Window sizing: refits on every move, resize, show and hide of a child control.
#include "ui/FitToContent.h"

#include <QChildEvent>
#include <QEvent>

#include "ui/FixedFrame.h"
#include "ui/OnScreen.h"
#include "ui/Zoom.h"

namespace korv::ui {

FitToContent::FitToContent(QWidget* window) : QObject(window), window_(window), shown_(window->isVisible()) {
    new FixedFrame(window_);
    window_->installEventFilter(this);
    for (QObject* child : window_->children()) watch(child);
}

bool FitToContent::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window_) {
        if (event->type() == QEvent::ChildAdded) watch(static_cast<QChildEvent*>(event)->child());
        if (event->type() == QEvent::Show) {
            shown_ = true;
            fit();
            // Its size known now, and not yet mapped: a window asked to stand where it would leave the work area
            // (a small screen, a large scale) is moved in just enough.
            if (!event->spontaneous()) KeepOnScreen(window_);
        }
        if (event->type() == QEvent::Hide) shown_ = false;
        if (event->type() == QEvent::LayoutRequest && shown_) fit();
        return false;
    }
    // Changes made while the window is hidden arrive as events when it is shown, before its own Show; a new zoom
    // moves every control, and the window fits once after the last.
    if (!shown_ || ZoomChanging()) return false;
    switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide: fit(); break;
        default: break;
    }
    return false;
}

void FitToContent::watch(QObject* child) {
    if (child->isWidgetType()) child->installEventFilter(this);
}

void FitToContent::fit() {
    QRect content;
    for (QObject* child : window_->children()) {
        auto* control = qobject_cast<QWidget*>(child);
        if (control && !control->isWindow() && control->isVisibleTo(window_)) content |= control->geometry();
    }
    if (content.isEmpty()) return;
    const QSize size(content.right() + 1, content.bottom() + 1);
    if (window_->minimumSize() != size || window_->maximumSize() != size) window_->setFixedSize(size);
}

}  // namespace korv::ui

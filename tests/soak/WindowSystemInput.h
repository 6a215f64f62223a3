// Mouse and key events handed to Qt as the window system hands them over, without running the event loop.
#pragma once

#include <QString>
#include <QTest>
#include <QWindow>

namespace korv::test {

// QTest's own mouse and key functions process pending events after each one, which would run the
// soak's next step inside this one. These go through the same entry points and return at once;
// a handler that shows a modal window still runs its loop, as it does for the player.
class WindowSystemInput {
public:
    void press(QWindow* window, QPoint at, Qt::MouseButton button) {
        held_ |= button;
        mouse(window, at, button, QEvent::MouseButtonPress);
    }
    void release(QWindow* window, QPoint at, Qt::MouseButton button) {
        held_ &= ~Qt::MouseButtons(button);
        mouse(window, at, button, QEvent::MouseButtonRelease);
    }
    void click(QWindow* window, QPoint at, Qt::MouseButton button = Qt::LeftButton) {
        press(window, at, button);
        release(window, at, button);
        pause();
    }
    // Two clicks close together in time and place, which Qt turns into a double click.
    void doubleClick(QWindow* window, QPoint at, Qt::MouseButton button) {
        press(window, at, button);
        release(window, at, button);
        clock_ += 10;
        press(window, at, button);
        release(window, at, button);
        pause();
    }
    void move(QWindow* window, QPoint at) { mouse(window, at, Qt::NoButton, QEvent::MouseMove); }

    void key(QWindow* window, Qt::Key key, const QString& text = {}, Qt::KeyboardModifiers modifiers = {}) {
        qt_handleKeyEvent(window, QEvent::KeyPress, key, modifiers, text);
        qt_handleKeyEvent(window, QEvent::KeyRelease, key, modifiers, text);
    }

    Qt::MouseButtons held() const { return held_; }

private:
    void mouse(QWindow* window, QPoint at, Qt::MouseButton button, QEvent::Type type) {
        clock_ += 16;
        qt_handleMouseEvent(window, at, window->mapToGlobal(at), held_, button, type, {}, static_cast<int>(clock_));
    }
    // Far enough apart that separate clicks never make a double click.
    void pause() { clock_ += 1000; }

    Qt::MouseButtons held_;
    unsigned clock_ = 0;
};

}  // namespace korv::test

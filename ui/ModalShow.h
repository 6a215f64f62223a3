// Modal show: a top-level window shown application-modally, returning when it closes.
#pragma once

#include <functional>

#include <QEventLoop>
#include <QObject>
#include <QWidget>

namespace korv::ui {

// The window stays alive after closing (hidden) and can be shown again. A window that another client
// destroys ends its show as a close does.
class ModalShow : public QObject {
public:
    // beforeShow runs at every show, before the window appears, so it can place itself.
    ModalShow(QWidget* window, std::function<void()> beforeShow = {});

    // Returns once the window has been closed, by its title bar or by a handler's close().
    void exec();

private:
    bool eventFilter(QObject* watched, QEvent* event) override;

    QWidget* window_;
    std::function<void()> beforeShow_;
    QEventLoop* running_ = nullptr;
};

}  // namespace korv::ui

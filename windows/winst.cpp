// Win window: background that closes it, the five animation frames and their timer.
#include "windows/winst.h"

#include <array>
#include <cstddef>
#include <chrono>
#include <optional>

#include <QKeyEvent>

#include "game/WinAnimation.h"
#include "ui/AccessibleControls.h"
#include "windows/AssetImage.h"

namespace korv {

Twinst2* winst2 = nullptr;

Twinst2::Twinst2(QWidget* mainWindow) : Dialog(mainWindow, {25, 80}) {
    setWindowTitle(QStringLiteral("Yeah !"));

    bg = new ui::Picture(this, QPoint(0, 0), AssetImage("win/bg.jpg"));
    bg->setClickHandler([this] { bgClick(); });
    bg->describe(QStringLiteral("Close"), QStringLiteral("Closes the celebration of the finished picture"));
    Image1 = new ui::Picture(this, QPoint(0, 0), AssetImage("win/image1.jpg"));
    Image2 = new ui::Picture(this, QPoint(0, 0), AssetImage("win/image2.jpg"));
    Image3 = new ui::Picture(this, QPoint(0, 0), AssetImage("win/image3.jpg"));
    Image4 = new ui::Picture(this, QPoint(0, 0), AssetImage("win/image4.jpg"));
    Image5 = new ui::Picture(this, QPoint(0, 0), AssetImage("win/image5.jpg"));
    for (ui::Picture* frame : {Image2, Image3, Image4, Image5}) frame->hide();
    Timer1 = new ui::Timer(this, std::chrono::milliseconds(400), [this] { Timer1Timer(); });
    // The background has the keyboard, so that a screen reader finds the window with its way out in focus.
    bg->setFocusPolicy(Qt::StrongFocus);
    setFocusProxy(bg);
    ui::ReadAsWindow(this, ui::WindowRole::Dialog, {bg});
}

void Twinst2::bgClick() { close(); }

void Twinst2::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Space)
        bgClick();
    else
        Dialog::keyPressEvent(event);
}

void Twinst2::Timer1Timer() {
    const std::optional<FrameChange> change = Animation().Tick();
    if (!change) return;
    Frame(change->shown)->show();
    Frame(change->hidden)->hide();
}

ui::Picture* Twinst2::Frame(int number) const {
    const std::array<ui::Picture*, kWinFrameCount> frames = {Image1, Image2, Image3, Image4, Image5};
    return frames[static_cast<std::size_t>(number - 1)];
}

}  // namespace korv

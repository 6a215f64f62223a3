// Win window: background that closes it, the five animation frames and their timer.
#include "windows/winst.h"

#include <array>
#include <cstddef>
#include <chrono>
#include <optional>
#include <string_view>

#include "media/Pictures.h"
#include "ui/FitToContent.h"
#include "game/WinAnimation.h"

namespace korv {

Twinst2* winst2 = nullptr;

namespace {

ui::ImageSource Asset(std::string_view name) {
    return [name]() -> const RgbImage& { return Picture(name); };
}

}  // namespace

Twinst2::Twinst2(QWidget* mainWindow) : QWidget(mainWindow, Qt::Window) {
    setWindowTitle(QStringLiteral("Yeah !"));
    new ui::FitToContent(this);

    bg = new ui::Picture(this, QPoint(0, 0), Asset("win/bg.jpg"));
    bg->setClickHandler([this] { bgClick(); });
    Image1 = new ui::Picture(this, QPoint(0, 0), Asset("win/image1.jpg"));
    Image2 = new ui::Picture(this, QPoint(0, 0), Asset("win/image2.jpg"));
    Image3 = new ui::Picture(this, QPoint(0, 0), Asset("win/image3.jpg"));
    Image4 = new ui::Picture(this, QPoint(0, 0), Asset("win/image4.jpg"));
    Image5 = new ui::Picture(this, QPoint(0, 0), Asset("win/image5.jpg"));
    for (ui::Picture* frame : {Image2, Image3, Image4, Image5}) frame->hide();
    Timer1 = new ui::Timer(this, std::chrono::milliseconds(400), [this] { Timer1Timer(); });

    modalShow_ = new ui::ModalShow(this, [this] { FormShow(); });
}

void Twinst2::FormShow() {
    const QWidget* mainWindow = parentWidget();
    move(mainWindow->x() + 25, mainWindow->y() + 80);
}

void Twinst2::bgClick() { close(); }

void Twinst2::Timer1Timer() {
    const std::optional<FrameChange> change = Animation().Tick();
    if (!change) return;
    Frame(change->shown)->show();
    Frame(change->hidden)->hide();
}

void Twinst2::ShowModal() { modalShow_->exec(); }

ui::Picture* Twinst2::Frame(int number) const {
    const std::array<ui::Picture*, kWinFrameCount> frames = {Image1, Image2, Image3, Image4, Image5};
    return frames[static_cast<std::size_t>(number - 1)];
}

}  // namespace korv

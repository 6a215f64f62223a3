// Win window: background that closes it, the five animation frames and their timer, and the solve's times.
#include "windows/winst.h"

#include <array>
#include <cstddef>
#include <chrono>
#include <optional>
#include <string_view>

#include <QKeyEvent>

#include "game/PlayClock.h"
#include "game/WinAnimation.h"
#include "ui/AccessibleControls.h"
#include "windows/AssetImage.h"

namespace korv {

Twinst2* winst2 = nullptr;

namespace {

const ui::LabelStyle kTimesStyle{.families = {QStringLiteral("Arial")},
                                 .pixelSize = 11,
                                 .bold = true,
                                 .colour = Qt::white,
                                 .fitWidthToText = true};

// In the sky of the artwork, above the cheering figure's head and left of the cup: "Well done!" and
// "Puzzle solved" fill the lower right.
constexpr QRect kTimesBox(6, 5, 0, 14);

}  // namespace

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
    LabelTimes = new ui::Label(this, kTimesBox, kTimesStyle);
    // A click on the words is one on the background.
    LabelTimes->setAttribute(Qt::WA_TransparentForMouseEvents);
    Timer1 = new ui::Timer(this, std::chrono::milliseconds(400), [this] { Timer1Timer(); });
    // The background has the keyboard, so that a screen reader finds the window with its way out in focus.
    bg->setFocusPolicy(Qt::StrongFocus);
    setFocusProxy(bg);
    ui::ReadAsWindow(this, ui::WindowRole::Dialog, {bg});
}

void Twinst2::bgClick() { close(); }

void Twinst2::ShowSolveTimes(std::int64_t thisMilliseconds, const SolvedRecord& record, bool newBest) {
    SolveTimesBuffer buffer;
    const std::string_view words = SolveTimesWords(thisMilliseconds, record.bestMilliseconds, newBest, buffer);
    LabelTimes->setText(QString::fromUtf8(words.data(), static_cast<qsizetype>(words.size())));
}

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

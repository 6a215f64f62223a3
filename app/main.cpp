// Program start: application title and icon, the four windows, the audio device and the event loop.
#include <QApplication>
#include <QIcon>
#include <QPixmap>

#include "game/Unit1.h"
#include "media/Assets.h"
#include "media/PlayCue.h"
#include "windows/Unit3.h"
#include "windows/info.h"
#include "windows/winst.h"

namespace {

QIcon ProgramIcon() {
    const std::span<const std::uint8_t> bytes = korv::FindAsset("icon/mainicon.ico");
    QPixmap icon;
    icon.loadFromData(bytes.data(), static_cast<uint>(bytes.size()), "ICO");
    return QIcon(icon);
}

}  // namespace

int main(int argc, char** argv) {
    // A fractional desktop scale would give tiles and grid lines of uneven widths; whole ones keep every pixel square.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);
    QApplication application(argc, argv);
    // The desktop shows the program under its desktop entry's name ("Brannock's Korvanite puzzle").
    // A display name would instead be appended by Qt to every window title ("Yeah ! — ...").
    QGuiApplication::setApplicationName(QStringLiteral("korvanite"));
    QGuiApplication::setDesktopFileName(QStringLiteral("korvanite"));
    QApplication::setWindowIcon(ProgramIcon());

    // Created in this order and kept for the whole run; the other three stay hidden until shown modally.
    korv::Tpuzzlemain puzzlemain;
    korv::Tsettings settings(&puzzlemain);
    korv::settings = &settings;
    korv::Tinfo2 info2(&puzzlemain);
    korv::info2 = &info2;
    korv::Twinst2 winst2(&puzzlemain);
    korv::winst2 = &winst2;

    // Opens on a thread of its own, so the first paint does not wait for the device.
    korv::StartAudio();
    puzzlemain.move(225, 94);
    puzzlemain.show();
    const int result = QApplication::exec();
    korv::StopAudio();
    return result;
}

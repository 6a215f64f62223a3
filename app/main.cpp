// Program start: application title and icon, the four windows, the audio device, the event loop and the stop signals.
#include <cstdio>
#include <cstdlib>

#include <QApplication>
#include <QIcon>
#include <QPixmap>

#include "game/Unit1.h"
#include "media/Assets.h"
#include "media/PlayCue.h"
#include "ui/QuitOnSignals.h"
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
    int result = 0;
    int caughtSignal = 0;
    bool audioReleased = true;
    {
        // A fractional desktop scale would give tiles and grid lines of uneven widths; whole ones keep every pixel square.
        QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);
        QApplication application(argc, argv);
        // The desktop shows the program under its desktop entry's name ("Brannock's Korvanite puzzle").
        // A display name would instead be appended by Qt to every window title ("Yeah ! — ...").
        QGuiApplication::setApplicationName(QStringLiteral("korvanite"));
        QGuiApplication::setDesktopFileName(QStringLiteral("korvanite"));
        QApplication::setWindowIcon(ProgramIcon());
        korv::ui::QuitOnSignals quitOnSignals;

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
        result = QApplication::exec();
        audioReleased = korv::StopAudio();
        caughtSignal = quitOnSignals.caught();
    }
    // Wound down like a quit; the parent still learns what ended the game.
    korv::ui::QuitOnSignals::EndAsCaught(caughtSignal);
    // exit() would flush the buffers of an audio driver stuck in its write, and wait with it.
    if (!audioReleased) {
        std::fflush(stdout);
        std::_Exit(result);
    }
    return result;
}

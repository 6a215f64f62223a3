// Program start: application title and icon, the four windows, the kept files, the audio device, the event loop and the stop signals.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <utility>

#include <QApplication>
#include <QIcon>
#include <QPixmap>
#include <QTimer>

#include "app/CommandLine.h"
#include "app/NoDisplay.h"
#include "app/WholeScaleFactor.h"
#include "media/AssetPicture.h"
#include "media/PlayCue.h"
#include "ui/ExposeHook.h"
#include "ui/MaskedImage.h"
#include "ui/OnScreen.h"
#include "ui/QuitOnSignals.h"
#include "ui/WindowFace.h"
#include "ui/WindowGone.h"
#include "windows/Keeper.h"
#include "windows/ProgramWindows.h"

namespace {

// Read by the game's own reader: the toolkit's would load its image plugins, about 90 KiB more for one picture.
QIcon ProgramIcon() {
    const korv::DecodedIcon icon = korv::AssetIcon("icon/mainicon.ico");
    return QIcon(QPixmap::fromImage(korv::ui::MaskedImage(icon.colour, icon.opaque)));
}

// What the first paint does not need waits for it: the icon, the audio device, whose loading and
// discovery would take a core from it, and the face of the other windows' controls.
// A window that is never painted (shown where nobody looks) gets them a second after the start.
void AfterFirstPaint(QWidget* mainWindow) {
    const auto run = [done = std::make_shared<bool>(false)] {
        if (std::exchange(*done, true)) return;
        QApplication::setWindowIcon(ProgramIcon());
        korv::OpenAudio();
        korv::ui::LoadWindowFace();
    };
    // Queued: the expose's own painting finishes first.
    new korv::ui::ExposeHook(mainWindow, [run] { QTimer::singleShot(0, run); });
    QTimer::singleShot(std::chrono::seconds(1), run);
}

}  // namespace

int main(int argc, char** argv) {
    const korv::CommandLine commandLine = korv::HandleCommandLine(argc, argv);
    if (commandLine.exitStatus) return *commandLine.exitStatus;
    korv::RoundScaleFactorSetting();
    int result = 0;
    int caughtSignal = 0;
    bool audioReleased = true;
    {
        // A fractional desktop scale would give tiles and grid lines of uneven widths; whole ones keep every pixel square.
        QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);
        korv::NoDisplayGuard noDisplay;
        QApplication application(argc, argv);
        noDisplay.applicationStarted();
        // The desktop shows the program under its desktop entry's name ("Brannock's Korvanite puzzle").
        // A display name would instead be appended by Qt to every window title ("Yeah ! — ...").
        QGuiApplication::setApplicationName(QStringLiteral("korvanite"));
        QGuiApplication::setDesktopFileName(QStringLiteral("korvanite"));
        korv::ui::QuitOnSignals quitOnSignals;
        korv::ProgramWindows windows;
        korv::Tpuzzlemain& puzzlemain = windows.puzzlemain;
        // Gone without a close, the main window still ends the program as its close does.
        new korv::ui::WindowGone(&puzzlemain, [] { QCoreApplication::exit(0); });

        // From here the cue of the first paint waits for the device, which opens on a thread of its own.
        korv::PrepareAudio();
        AfterFirstPaint(&puzzlemain);
        puzzlemain.move(225, 94);
        // Its frame, unknown until the window manager has framed it, stands on the screen too.
        korv::ui::KeepOnScreenOnceFramed(&puzzlemain);
        // Before the first show, so that the windows open at their zoom (a zoom too large for the screen is cut)
        // and the first paint shows the picture kept in play.
        korv::Keeper keeper(puzzlemain);
        keeper.Restore(commandLine.zoom);
        puzzlemain.show();
        result = QApplication::exec();
        // However the loop ended: Quit, a close, Ctrl+Q or a stop signal.
        keeper.SaveNow();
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

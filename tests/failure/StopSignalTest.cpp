// Stop signals end the event loop and every modal loop inside it, and are kept for the program's end.
// Once one is caught, a second takes its default action.
#include <gtest/gtest.h>

#include <csignal>

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include "ui/ModalShow.h"
#include "ui/QuitOnSignals.h"

namespace korv::ui::test {
namespace {

bool DefaultAction(int signal) {
    struct sigaction action {};
    sigaction(signal, nullptr, &action);
    return action.sa_handler == SIG_DFL;
}

TEST(QuitOnSignals, ASignalEndsTheLoopsOfTheOpenModalWindowAndTheProgram) {
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(signal);
        QWidget main;
        QWidget dialog(&main, Qt::Window);
        ModalShow modal(&dialog);
        main.show();
        bool modalEnded = false;
        int caught = 0;
        {
            QuitOnSignals quitOnSignals;
            EXPECT_FALSE(DefaultAction(signal));
            QTimer::singleShot(0, &main, [&] {
                QTimer::singleShot(50, [signal] { std::raise(signal); });
                modal.exec();
                modalEnded = true;
            });
            // Fails the test rather than hanging it.
            QTimer watchdog;
            watchdog.setSingleShot(true);
            QObject::connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(1); });
            watchdog.start(5000);
            EXPECT_EQ(QApplication::exec(), 0);
            EXPECT_TRUE(modalEnded);
            caught = quitOnSignals.caught();
            EXPECT_TRUE(DefaultAction(signal));
        }
        EXPECT_EQ(caught, signal);
        for (const int other : {SIGTERM, SIGINT, SIGHUP}) EXPECT_TRUE(DefaultAction(other));
    }
}

}  // namespace
}  // namespace korv::ui::test

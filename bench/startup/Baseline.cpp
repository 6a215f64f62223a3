// Start-up baseline: the smallest Qt Widgets program that shows one 348 x 348 window with one picture.
#include <QApplication>
#include <QLabel>

#include "bench/startup/BackgroundWindow.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QLabel window;
    korv::bench::ShowBackground(window);
    return QApplication::exec();
}

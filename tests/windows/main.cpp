// Test entry point: one QApplication on the offscreen platform for all window tests.
#include <gtest/gtest.h>

#include <QApplication>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    // Each test closes its windows; a quit would end every later event loop at once.
    app.setQuitOnLastWindowClosed(false);
    return RUN_ALL_TESTS();
}

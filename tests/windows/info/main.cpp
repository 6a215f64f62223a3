// Test entry point: one QApplication on the offscreen platform for all info window tests.
#include <gtest/gtest.h>

#include <QApplication>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    // Closing the info window must not end the event loops of later tests.
    app.setQuitOnLastWindowClosed(false);
    return RUN_ALL_TESTS();
}

// Test entry point: one QApplication on the offscreen platform for every toolkit and window test.
#include <gtest/gtest.h>

#include <QApplication>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    // Tests close their last window often; a quit would end every later event loop at once.
    app.setQuitOnLastWindowClosed(false);
    return RUN_ALL_TESTS();
}

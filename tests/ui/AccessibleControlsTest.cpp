// Screen-reader views of the game's own controls: a view made early still reads its control once many more are registered.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include <QAccessible>

#include "tests/ui/TestWindow.h"
#include "ui/AccessibleControls.h"

namespace korv::ui::test {
namespace {

TEST(ScreenReaderViews, AViewMadeFirstStillReadsItsControlAfterManyMoreAreRegistered) {
    TestWindow window;
    auto* help = new QWidget(&window);
    ReadAsText(help, QStringLiteral("first line\nsecond line"));
    ReadAsWindow(&window, WindowRole::Dialog, {help});
    QAccessibleInterface* text = QAccessible::queryAccessibleInterface(help);
    QAccessibleInterface* dialog = QAccessible::queryAccessibleInterface(&window);
    ASSERT_NE(text->textInterface(), nullptr);

    // Enough windows and texts for the tables of both to grow several times over.
    std::vector<std::unique_ptr<TestWindow>> others;
    for (int i = 0; i < 300; ++i) {
        others.push_back(std::make_unique<TestWindow>());
        auto* lines = new QWidget(others.back().get());
        ReadAsText(lines, QString::number(i));
        ReadAsWindow(others.back().get(), WindowRole::Dialog, {lines});
    }

    EXPECT_EQ(text->textInterface()->text(0, -1), QStringLiteral("first line\nsecond line"));
    ASSERT_EQ(dialog->childCount(), 1);
    EXPECT_EQ(dialog->child(0), text);
}

}  // namespace
}  // namespace korv::ui::test

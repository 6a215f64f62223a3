// Windows kept on the screen: moved in just enough, and a window larger than the work area kept at its near edge.
#include "ui/OnScreen.h"

#include <gtest/gtest.h>

namespace korv::ui {
namespace {

TEST(MovedOnto, MovesAWindowInJustEnoughAndKeepsTheNearEdgeOfOneTooLarge) {
    const QRect area(0, 30, 1280, 994);  // a work area below a panel
    struct Case {
        const char* what;
        QRect frame;
        QPoint placed;
    };
    const Case cases[] = {
        {"whole on the area already", {225, 94, 350, 370}, {225, 94}},
        {"past the right edge", {1000, 94, 350, 370}, {930, 94}},
        {"past the bottom edge", {225, 900, 350, 370}, {225, 654}},
        {"above the panel and left of the screen", {-40, 0, 350, 370}, {0, 30}},
        {"wider and taller than the area", {675, 282, 1046, 1066}, {234, 30}},
        {"much wider than the area", {300, 94, 2000, 370}, {0, 94}},
    };
    for (const Case& c : cases) {
        const QRect placed = MovedOnto(c.frame, area);
        EXPECT_EQ(placed.topLeft(), c.placed) << c.what;
        EXPECT_EQ(placed.size(), c.frame.size()) << c.what;
    }
}

}  // namespace
}  // namespace korv::ui

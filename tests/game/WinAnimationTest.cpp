// Tests of the win window's frame sequence: the changes it hands the window, which shows and hides by them.
#include "game/WinAnimation.h"

#include <gtest/gtest.h>

#include <cstddef>

namespace korv {
namespace {

TEST(WinAnimation, Image1StaysUpUntilTheThirdTickThenTheFramesCycle) {
    WinAnimation animation;
    EXPECT_EQ(animation.Tick(), std::nullopt) << "the first tick only starts the cycle";
    EXPECT_EQ(animation.nextFrame, 1);

    // Image1, up from creation, is brought up again; Image5, hidden from creation, is hidden again.
    int up = 1;
    const int expected[] = {1, 2, 3, 4, 5, 1, 2, 3, 4, 5, 1, 2};
    for (std::size_t tick = 0; tick < std::size(expected); ++tick) {
        const std::optional<FrameChange> change = animation.Tick();
        const int frame = expected[tick];
        ASSERT_TRUE(change.has_value()) << "tick " << tick + 2;
        EXPECT_EQ(change->shown, frame) << "tick " << tick + 2;
        EXPECT_EQ(change->hidden, tick == 0 ? 5 : up) << "tick " << tick + 2 << ": not the frame that was up";
        EXPECT_EQ(animation.nextFrame, frame == 5 ? 1 : frame + 1);
        up = change->shown;
    }
}

}  // namespace
}  // namespace korv

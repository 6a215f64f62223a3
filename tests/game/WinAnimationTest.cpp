// Tests of the win window's frame sequence.
#include "game/WinAnimation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>

namespace korv {
namespace {

int VisibleFrame(const WinAnimation& animation) {
    EXPECT_EQ(std::count(animation.frameVisible.begin(), animation.frameVisible.end(), true), 1);
    const auto shown = std::find(animation.frameVisible.begin(), animation.frameVisible.end(), true);
    return static_cast<int>(shown - animation.frameVisible.begin()) + 1;
}

TEST(WinAnimation, Image1StaysUpUntilTheThirdTickThenTheFramesCycle) {
    WinAnimation animation;
    EXPECT_EQ(VisibleFrame(animation), 1);
    EXPECT_EQ(animation.Tick(), std::nullopt) << "the first tick only starts the cycle";
    EXPECT_EQ(VisibleFrame(animation), 1);

    const int expected[] = {1, 2, 3, 4, 5, 1, 2, 3, 4, 5, 1, 2};
    for (std::size_t tick = 0; tick < std::size(expected); ++tick) {
        const std::optional<FrameChange> change = animation.Tick();
        const int frame = expected[tick];
        ASSERT_TRUE(change.has_value()) << "tick " << tick + 2;
        EXPECT_EQ(change->shown, frame) << "tick " << tick + 2;
        EXPECT_EQ(change->hidden, frame == 1 ? 5 : frame - 1) << "tick " << tick + 2;
        EXPECT_EQ(VisibleFrame(animation), frame) << "tick " << tick + 2;
        EXPECT_EQ(animation.nextFrame, frame == 5 ? 1 : frame + 1);
    }
}

}  // namespace
}  // namespace korv

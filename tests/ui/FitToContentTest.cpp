// Window sizing: the client area follows the visible controls, growing and shrinking back.
#include <gtest/gtest.h>

#include "tests/ui/TestWindow.h"
#include "ui/FitToContent.h"
#include "ui/Label.h"
#include "ui/Picture.h"

namespace korv::ui::test {
namespace {

class Fit : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(window.showAndWait()); }

    const korv::RgbImage backgroundImage = makeImage(60, 40);
    const korv::RgbImage cornerImage = makeImage(5, 5);
    TestWindow window{QSize(300, 300)};
    Picture corner{&window, QRect(70, 50, 5, 5), [this]() -> const korv::RgbImage& { return cornerImage; }};
    // Made between the controls: it must watch those already there and those added later.
    FitToContent* fit = new FitToContent(&window);
    Picture background{&window, QPoint(0, 0), [this]() -> const korv::RgbImage& { return backgroundImage; }};
    Label title{&window, QRect(30, 5, 0, 16), {.families = {"Arial"}, .pixelSize = 13, .fitWidthToText = true}, "ab"};
};

TEST_F(Fit, FollowsAWidthFittedLabelPastTheBackgroundAndBack) {
    corner.hide();
    EXPECT_EQ(window.size(), QSize(60, 40));

    title.setText("a title far wider than the background");
    ASSERT_GT(title.geometry().right(), 60);
    EXPECT_EQ(window.size(), QSize(title.geometry().right() + 1, 40));
    const QImage shot = window.grabbed();
    EXPECT_EQ(shot.size(), window.size());
    EXPECT_EQ(shot.pixel(shot.width() - 1, 39), kBackground);  // below the label, right of the picture

    title.setText("ab");
    EXPECT_EQ(window.size(), QSize(60, 40));
}

TEST_F(Fit, CountsOnlyVisibleControls) {
    EXPECT_EQ(window.size(), QSize(75, 55));
    corner.hide();
    EXPECT_EQ(window.size(), QSize(60, 40));
    corner.show();
    EXPECT_EQ(window.size(), QSize(75, 55));
}

}  // namespace
}  // namespace korv::ui::test

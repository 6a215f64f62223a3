// Zoomed style: a combo box's arrow button and its arrow N times as wide at zoom N, the field beside it narrower.
#include <gtest/gtest.h>

#include <algorithm>

#include <QApplication>
#include <QLineEdit>
#include <QStyleOptionComboBox>
#include <QTest>
#include <QWidget>

#include "ui/Chooser.h"
#include "ui/Zoom.h"
#include "ui/ZoomedStyle.h"

namespace korv::ui::test {
namespace {

// Grey levels by which a pixel of the arrow is darker than its button.
constexpr int kVisible = 24;

// The chooser's box in the game's pixels, as the settings window has it.
constexpr QRect kChooserBox(4, 4, 145, 21);

struct ZoomedChooser : testing::Test {
    ZoomedChooser() : chooser(new Chooser(&window)), style(new ZoomedStyle(&window)) {
        chooser->setStyle(style);
        chooser->addItem(QStringLiteral("Quill parade"));
        Place(chooser, kChooserBox);
    }
    void TearDown() override { SetZoom(kLeastZoom, {}); }

    QRect ArrowBox(const QStyle* of) const {
        QStyleOptionComboBox option;
        option.initFrom(chooser);
        option.editable = true;
        return of->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, chooser);
    }

    // The columns of the arrow button that hold any of the arrow's ink: darker than the button beside the arrow
    // on that row, inside the lines round the button, which the focus colours.
    int ArrowInkWidth() {
        const QImage shot = chooser->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QRect button = (ArrowBox(chooser->style()) & shot.rect()).adjusted(2, 2, -2, -2);
        int left = button.right() + 1;
        int right = button.left();
        for (int y = button.top(); y <= button.bottom(); ++y) {
            const int ground = qGray(shot.pixel(button.left(), y));
            for (int x = button.left(); x <= button.right(); ++x)
                if (ground - qGray(shot.pixel(x, y)) > kVisible) {
                    left = std::min(left, x);
                    right = std::max(right, x + 1);
                }
        }
        return std::max(0, right - left);
    }

    // In the toolkit's own colours, so that the arrow is the one dark thing on its button.
    QWidget window;
    Chooser* chooser;
    ZoomedStyle* style;
};

TEST_F(ZoomedChooser, ItsArrowButtonAndArrowAreZoomTimesAsWideAndTheFieldEndsWhereTheButtonBegins) {
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const int buttonAtOne = ArrowBox(chooser->style()).width();
    const int inkAtOne = ArrowInkWidth();
    ASSERT_GT(inkAtOne, 2) << "no arrow found at zoom 1";
    for (int zoom = kLeastZoom; zoom <= kMostZoom; ++zoom) {
        SCOPED_TRACE(zoom);
        SetZoom(zoom, {&window});
        const QRect button = ArrowBox(chooser->style());
        EXPECT_EQ(button.width(), buttonAtOne * zoom);
        EXPECT_EQ(button.right(), ArrowBox(QApplication::style()).right()) << "the button keeps the box's right edge";
        EXPECT_LT(chooser->lineEdit()->geometry().right(), button.left());
        // Drawn afresh at each zoom, not blown up: either end may add a partly covered column at any zoom.
        EXPECT_NEAR(ArrowInkWidth(), inkAtOne * zoom, 2 * zoom);
    }
}

}  // namespace
}  // namespace korv::ui::test

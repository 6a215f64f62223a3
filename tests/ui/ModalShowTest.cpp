// Modal show and window timer: placement at each show, return on close, blocked owner, ticks.
#include <gtest/gtest.h>

#include <QTimer>

#include "tests/ui/TestWindow.h"
#include "tests/WaitBound.h"
#include "ui/ModalShow.h"
#include "ui/Picture.h"
#include "ui/Timer.h"

namespace korv::ui::test {
namespace {

using namespace std::chrono_literals;
using korv::test::kWaitBoundMs;

// Both pictures' lambdas return a reference to this image, so it lives at namespace scope to
// outlive them.
const korv::RgbImage kFace = makeImage(20, 10);

class Modal : public ::testing::Test {
protected:
    // A click on `ok` closes the dialog, which ends the modal show; clicks that reach the owner's
    // button are counted.
    Modal() {
        owner.move(200, 100);
        ok->setClickHandler([this] { dialog.close(); });
        ownerButton->setClickHandler([this] { ++ownerClicks; });
    }

    // Runs the show; `whileShown` runs once the window is up, and must close it.
    void runModal(std::function<void()> whileShown) {
        // A zero-delay single shot runs only once exec has started its event loop, so the body
        // runs during the show. If the dialog is still open afterwards, the test fails and the
        // dialog is closed so exec returns instead of hanging.
        QTimer::singleShot(0, [this, whileShown] {
            shownAndExposed = QTest::qWaitForWindowExposed(&dialog);
            whileShown();
            if (dialog.isVisible()) {
                ADD_FAILURE() << "the window did not close";
                dialog.close();
            }
        });
        modal.exec();
    }

    TestWindow owner;
    TestWindow dialog;
    Picture* ok = new Picture(&dialog, QPoint(5, 5), [] () -> const korv::RgbImage& { return kFace; });
    Picture* ownerButton = new Picture(&owner, QPoint(5, 5), [] () -> const korv::RgbImage& { return kFace; });
    int ownerClicks = 0;
    int placements = 0;
    bool shownAndExposed = false;
    // Members are built in declaration order, so owner and dialog exist when this is constructed.
    // The callback runs at each show and places the dialog at the owner's position plus (-20,70).
    ModalShow modal{&dialog, [this] {
                        ++placements;
                        dialog.move(owner.pos() + QPoint(-20, 70));
                    }};
};

TEST_F(Modal, ReturnsWhenAHandlerClosesTheWindowAndPlacesItAtEveryShow) {
    ASSERT_TRUE(owner.showAndWait());
    QPoint placedAt;
    runModal([&] {
        placedAt = dialog.pos();
        // Point (10,10) falls inside `ok`, which is 20 by 10 at (5,5).
        QTest::mouseClick(dialog.native(), Qt::LeftButton, {}, QPoint(10, 10));
    });
    EXPECT_TRUE(shownAndExposed);
    EXPECT_FALSE(dialog.isVisible());
    // The owner at (200,100) gives (180,170); after it moves to (300,150), the second show gives
    // (280,220), so placement is worked out again at every show.
    EXPECT_EQ(placedAt, QPoint(180, 170));

    owner.move(300, 150);
    runModal([&] {
        placedAt = dialog.pos();
        dialog.close();
    });
    EXPECT_TRUE(shownAndExposed);
    EXPECT_EQ(placedAt, QPoint(280, 220));
    EXPECT_EQ(placements, 2);
}

TEST_F(Modal, OtherWindowsTakeNoInputWhileTimersGoOnTicking) {
    int ticks = 0;
    Timer timer(&owner, 10ms, [&] { ++ticks; });
    ASSERT_TRUE(owner.showAndWait());
    bool ticked = false;
    runModal([&] {
        // During the show the click on the owner's button must not get through, while the 10 ms
        // timer must still tick three more times within the bound.
        QTest::mouseClick(owner.native(), Qt::LeftButton, {}, QPoint(10, 10));
        const int ticksAtShow = ticks;
        ticked = QTest::qWaitFor([&] { return ticks >= ticksAtShow + 3; }, kWaitBoundMs);
        dialog.close();
    });
    EXPECT_TRUE(ticked);
    EXPECT_EQ(ownerClicks, 0);

    // Once the show has returned, the same click reaches the owner.
    QTest::mouseClick(owner.native(), Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(ownerClicks, 1);
}

}  // namespace
}  // namespace korv::ui::test

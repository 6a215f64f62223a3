// Label set: its entries drawn exactly as labels of the same style draw, repainted box by box and only on change.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include <QPaintEvent>

#include "tests/ui/TestWindow.h"
#include "tests/WaitBound.h"
#include "ui/Label.h"
#include "ui/LabelSet.h"
#include "ui/Zoom.h"

namespace korv::ui::test {
namespace {

using korv::test::kWaitBoundMs;

// kNarrow differs from kStyle in family and in a negative letter spacing. Entries marked narrow
// get its face, which checks that a per-entry face replaces the set's own.
const LabelStyle kStyle{.families = {"Arial"}, .pixelSize = 9, .alignment = Qt::AlignHCenter | Qt::AlignTop, .inkTop = 2};
const LabelStyle kNarrow{.families = {"Nimbus Sans Narrow"},
                         .pixelSize = 9,
                         .alignment = Qt::AlignHCenter | Qt::AlignTop,
                         .letterSpacing = -0.5,
                         .inkTop = 2};

// What each entry shows: its box, text, face (the narrow one or the style's) and look.
struct Shown {
    QRect box;
    const char* text;
    bool narrow;
    std::optional<QColor> colour;
    bool struckOut;
};
// The boxes sit on a 10-pixel pitch: three in a row at y 4 spanning x 3 to 33, and two at y 16.
// The fourth has no text but a colour, and the others mix the style's colour, set colours and
// strike-out.
const Shown kShown[] = {
    {{3, 4, 10, 12}, "7", false, std::nullopt, false},
    {{13, 4, 10, 12}, "12", true, std::nullopt, false},
    {{23, 4, 10, 12}, "20", true, QColor(0x9D, 0x99, 0xBE), true},
    {{3, 16, 10, 12}, "", false, QColor(Qt::red), false},
    {{13, 16, 10, 12}, "3", false, QColor(0xE0, 0x6A, 0x00), false},
};

struct LabelSetControl : testing::Test {
    // SetZoom changes zoom for the whole program, so each test restores the least zoom to keep
    // later tests unaffected.
    void TearDown() override { SetZoom(kLeastZoom, {}); }

    // The same entries as labels of their own, and as one set.
    void Build() {
        std::vector<LabelSet::Entry> entries;
        for (const Shown& shown : kShown) {
            // Entries are named "e" plus their index, e0 to e4, which the later find and name
            // checks rely on.
            entries.push_back({QStringLiteral("e%1").arg(entries.size()), shown.box});
            // Each label is a child of the window `alone`; the set in `together` gets the same
            // boxes, texts, faces and looks through its own setters.
            auto* label = new Label(&alone, shown.box, shown.narrow ? kNarrow : kStyle, shown.text);
            label->setLook(shown.colour, shown.struckOut);
        }
        set = new LabelSet(&together, kStyle, std::move(entries));
        for (int entry = 0; entry < set->count(); ++entry) {
            const Shown& shown = kShown[entry];
            if (shown.narrow) set->setFace(entry, Label::FontOf(kNarrow));
            set->setText(entry, shown.text);
            set->setLook(entry, shown.colour, shown.struckOut);
        }
        ASSERT_TRUE(alone.showAndWait());
        ASSERT_TRUE(together.showAndWait());
    }

    TestWindow alone{{40, 30}};
    TestWindow together{{40, 30}};
    LabelSet* set = nullptr;
};

TEST_F(LabelSetControl, DrawsEveryEntryPixelForPixelAsALabelOfItsOwnAtEveryZoom) {
    Build();
    // The two grabs are compared pixel for pixel, first at the zoom of 1 that the fixture leaves.
    EXPECT_EQ(together.grabbed(), alone.grabbed());
    // Zoom 1 comes last to check that the set draws as before after having been scaled up.
    for (int zoom : {2, 3, 1}) {
        SCOPED_TRACE(zoom);
        SetZoom(zoom, {&alone, &together});
        alone.resize(QSize(40, 30) * zoom);
        together.resize(QSize(40, 30) * zoom);
        const QImage expected = alone.grabbed();
        EXPECT_EQ(together.grabbed(), expected);
        // A non-zero pixel at the right end of the top row shows that the grab spans the resized
        // window, so two blank images cannot pass the equality above.
        EXPECT_NE(expected.pixel(expected.width() - 1, 0), 0u);
    }
}

TEST_F(LabelSetControl, KnowsEachEntryByNameAndItsBoxInTheWindowAtTheZoom) {
    Build();
    // The geometry is the union of the boxes: from (3,4) to the right edge at 33 and the bottom at
    // 28, so 30 by 24.
    EXPECT_EQ(set->geometry(), QRect(3, 4, 30, 24)) << "the control covers its boxes";
    EXPECT_EQ(set->find("e2"), 2);
    // An unknown name gives -1.
    EXPECT_EQ(set->find("e9"), -1);
    EXPECT_EQ(set->name(4), QStringLiteral("e4"));
    EXPECT_EQ(set->text(1), QStringLiteral("12"));
    EXPECT_EQ(set->box(4), QRect(13, 16, 10, 12));
    // Only `together` is rescaled. At zoom 2 the box (13,16,10,12) becomes (26,32,20,24), every
    // number doubled.
    SetZoom(2, {&together});
    EXPECT_EQ(set->box(4), QRect(26, 32, 20, 24));
}

// Records the region of every paint the set gets.
struct PaintedRegions : QObject {
    std::vector<QRegion> regions;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) regions.push_back(static_cast<QPaintEvent*>(event)->region());
        // Returning false only records the event, so the set still paints.
        return false;
    }
};

TEST_F(LabelSetControl, AChangeRepaintsOnlyItsEntrysBoxAndNoChangeNothing) {
    Build();
    PaintedRegions painted;
    set->installEventFilter(&painted);
    // Expected regions are box minus the set's top-left (3,4): entry 1 at (13,4) maps to (10,0),
    // and entry 4 at (13,16) maps to (10,12). The steps run in order and build on each other, so
    // "text taken away" clears the "13" set two steps earlier.
    const struct {
        const char* name;
        std::function<void()> change;
        std::optional<QRect> repainted;  // in the set's pixels
    } steps[] = {
        {"same text", [&] { set->setText(1, "12"); }, std::nullopt},
        {"same look", [&] { set->setLook(2, QColor(0x9D, 0x99, 0xBE), true); }, std::nullopt},
        {"same face", [&] { set->setFace(1, Label::FontOf(kNarrow)); }, std::nullopt},
        {"a look on an empty entry", [&] { set->setLook(3, std::nullopt, true); }, std::nullopt},
        {"new text", [&] { set->setText(1, "13"); }, QRect(10, 0, 10, 12)},
        {"new look", [&] { set->setLook(4, std::nullopt, false); }, QRect(10, 12, 10, 12)},
        {"new face", [&] { set->setFace(0, Label::FontOf(kNarrow)); }, QRect(0, 0, 10, 12)},
        {"text on an empty entry", [&] { set->setText(3, "5"); }, QRect(0, 12, 10, 12)},
        {"text taken away", [&] { set->setText(1, ""); }, QRect(10, 0, 10, 12)},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        painted.regions.clear();
        step.change();
        if (step.repainted) {
            ASSERT_TRUE(QTest::qWaitFor([&] { return !painted.regions.empty(); }, kWaitBoundMs));
            // Only the first paint's region is compared, so later merged paints do not matter.
            EXPECT_EQ(painted.regions.front(), QRegion(*step.repainted));
        } else {
            // Absence is judged by 50 ms of event processing; a paint arriving later than that
            // would go unseen.
            QTest::qWait(50);
            EXPECT_TRUE(painted.regions.empty());
        }
    }
}

}  // namespace
}  // namespace korv::ui::test

// Chooser: a field that shows the chosen item and keeps whatever is typed, whole and without completion.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>
#include <QWidget>

#include "ui/Chooser.h"

namespace korv::ui::test {
namespace {

// The chooser is parented to the window, so the window deletes it. Its three items start out in a
// window that has not been shown.
struct ChooserControl : testing::Test {
    ChooserControl() : chooser(new Chooser(&window)) {
        for (const char* item : {"Harrow field", "Quill parade", "Random picture"}) chooser->addItem(item);
    }

    // The ASSERT inside this helper only returns from show(); the test keeps running unless it
    // checks for the failure.
    void show() {
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    QWidget window;
    Chooser* chooser;
};

TEST_F(ChooserControl, ItsFieldShowsTheChosenItemAndATextSetBeforeTheFirstShow) {
    chooser->setCurrentIndex(1);
    ASSERT_NE(chooser->lineEdit(), nullptr);
    EXPECT_EQ(chooser->lineEdit()->text(), QStringLiteral("Quill parade"));
    // The text is set before the first show and must still be there after showing, instead of
    // being replaced by the chosen item.
    chooser->setEditText(QStringLiteral("Random 4711"));
    show();
    EXPECT_TRUE(chooser->lineEdit()->isVisible());
    EXPECT_EQ(chooser->lineEdit()->text(), QStringLiteral("Random 4711"));
    EXPECT_EQ(chooser->currentText(), QStringLiteral("Random 4711"));

    Chooser other(&window);
    // A chooser that was never shown must still take typed keys into its current text.
    QTest::keyClicks(other.lineEdit(), QStringLiteral("typed"));
    EXPECT_EQ(other.currentText(), QStringLiteral("typed")) << "typed into a chooser never shown";
}

TEST_F(ChooserControl, KeepsALongTypedTitleWholeWithoutCompletionOrNewItems) {
    show();
    chooser->setFocus();
    QLineEdit* field = chooser->lineEdit();
    EXPECT_EQ(chooser->completer(), nullptr);
    // 40000 characters is more than QLineEdit's default maxLength.
    const QString longTitle(40000, QLatin1Char('Q'));
    field->setText(longTitle);
    EXPECT_EQ(chooser->currentText(), longTitle) << "beyond Qt's limit of 32767";
    field->setText(QStringLiteral("Harrow"));
    // Return on a partial title must neither add it as a fourth item nor complete it to Harrow
    // field.
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(chooser->count(), 3) << "Enter adds no item";
    EXPECT_EQ(chooser->currentText(), QStringLiteral("Harrow")) << "no completion to Harrow field";
}

}  // namespace
}  // namespace korv::ui::test

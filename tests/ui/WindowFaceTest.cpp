// Window face as the default: controls without a face of their own get it, tool tips keep the desktop's.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include <QApplication>
#include <QFontInfo>
#include <QLineEdit>
#include <QToolTip>
#include <QWidget>

#include "ui/WindowFace.h"

namespace korv::ui::test {
namespace {

// The installed face the toolkit found for `face`.
std::string Family(const QFont& face) { return QFontInfo(face).family().toStdString(); }

TEST(WindowFace, BecomesTheControlsDefaultWhileToolTipsKeepTheDesktopsFace) {
    const QFont desktop = QGuiApplication::font();
    const QFont desktopTips = QToolTip::font();
    ASSERT_NE(Family(desktop), Family(WindowFace())) << "the platform would hide a fault";

    UseWindowFaceByDefault();
    QWidget window;
    auto* field = new QLineEdit(&window);
    EXPECT_EQ(Family(field->font()), Family(WindowFace()));
    EXPECT_EQ(QFontInfo(field->font()).pixelSize(), 11);
    EXPECT_EQ(QToolTip::font().toString().toStdString(), desktopTips.toString().toStdString());

    window.show();
    QToolTip::showText(window.mapToGlobal(QPoint(4, 4)), QStringLiteral("Closes the settings"), &window);
    const QWidgetList shown = QApplication::topLevelWidgets();
    const auto tip = std::find_if(shown.begin(), shown.end(), [](const QWidget* w) { return w->inherits("QTipLabel"); });
    ASSERT_NE(tip, shown.end());
    EXPECT_EQ(Family((*tip)->font()), Family(desktop));
    EXPECT_EQ(QFontInfo((*tip)->font()).pixelSize(), QFontInfo(desktop).pixelSize());
    QToolTip::hideText();

    // The other tests of this program draw with the desktop's default.
    QGuiApplication::setFont(desktop);
}

}  // namespace
}  // namespace korv::ui::test

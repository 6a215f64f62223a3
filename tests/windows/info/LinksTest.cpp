// The two link areas: the address each hands to the desktop, silently, and the hint that names it.
#include <gtest/gtest.h>

#include <QDesktopServices>
#include <QToolTip>
#include <QUrl>

#include "tests/windows/info/InfoWindowFixture.h"

namespace korv::test {
namespace {

// Stands in for the desktop's default handler of web addresses.
class Desktop : public QObject {
    Q_OBJECT

public:
    // Registers this object as the https handler, so a request to open an address reaches open()
    // instead of the desktop; the destructor unregisters it, so each Desktop records only what is
    // opened while it exists.
    Desktop() { QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "open"); }
    ~Desktop() override { QDesktopServices::unsetUrlHandler(QStringLiteral("https")); }

    // Every address handed over, in the order it arrived.
    QList<QUrl> opened;

public slots:
    void open(const QUrl& address) { opened.append(address); }
};

struct Link {
    const char* area;
    std::string_view storedAddress;
};

// Pairs each area's object name with its stored address, which is decoded before any comparison.
const std::array<Link, 2> kLinks = {{{"link1", kStoredLink1}, {"link2", kStoredLink2}}};

using InfoLinks = InfoWindowTest;

TEST_F(InfoLinks, AClickHandsTheAreasAddressToTheDesktopAndPlaysNoCue) {
    for (const Link& link : kLinks) {
        // A fresh Desktop for each link, so opened must hold that one link's address and nothing
        // else.
        Desktop desktop;
        WhileShown([&] { Click(link.area); });
        EXPECT_EQ(desktop.opened, QList<QUrl>{QUrl(Decoded(link.storedAddress))}) << link.area;
    }
    // The two addresses differ, so the loop cannot pass with both areas opening the same address.
    EXPECT_NE(Decoded(kStoredLink1), Decoded(kStoredLink2));
    EXPECT_TRUE(cues.asked.empty());
}

TEST_F(InfoLinks, HoveringAnAreaShowsItsAddress) {
    for (const Link& link : kLinks) {
        QString hint;
        WhileShown([&] {
            ASSERT_TRUE(QTest::qWaitForWindowActive(info));
            QTest::mouseMove(info->windowHandle(), Find(link.area)->geometry().center());
            // The hint stays empty unless a tooltip appears within three seconds, which fails the
            // comparison. Hiding it keeps one link's tooltip from carrying over into the next
            // pass.
            if (QTest::qWaitFor([] { return QToolTip::isVisible(); }, 3000)) hint = QToolTip::text();
            QToolTip::hideText();
        });
        EXPECT_EQ(hint, Decoded(link.storedAddress)) << link.area;
    }
}

}  // namespace
}  // namespace korv::test

#include "LinksTest.moc"

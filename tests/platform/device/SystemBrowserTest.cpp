/*
 * Checks which addresses are passed on to the system and which are refused, with a fake browser
 * that records what reaches it. A refused address must return false and also be absent from the
 * record, which is why the whole record is compared at the end.
 */
#include "support/FakeBrowser.h"
#include "support/Loop.h"

#include <gmock/gmock.h>

TEST(SystemBrowser, OpensOnlyWebPagesAndPhoneNumbers) {
    const FakeBrowser browser;
    const QStringList allowed{"http://example.org/a?b=1", "https://example.org", "tel:400-000-0000"};
    for (const QString &address : allowed)
        EXPECT_TRUE(SystemBrowser::open(address));
    // An accepted scheme is not enough: "http:/etc/passwd" names no host and "tel:" no number.
    for (const char *address : {"file:///etc/passwd", "/bin/sh", "javascript:alert(1)", "smb://host/share",
                                "http:/etc/passwd", "tel:", "--help", ""})
        EXPECT_FALSE(SystemBrowser::open(address)) << address;
    EXPECT_FALSE(SystemBrowser::openPage("tel:400-000-0000"));
    EXPECT_EQ(browser.opened, allowed);
}

TEST(SystemBrowser, HandsOverTheServicesInstallLinkWhateverItsScheme) {
    const FakeBrowser browser;
    const QStringList given{"itms-services://?action=download-manifest&url=https://example.org/app.plist",
                            "https://example.org/download"};
    for (const QString &address : given)
        EXPECT_TRUE(SystemBrowser::openAsGiven(address)) << qPrintable(address);
    for (const char *address : {"", "/no/scheme", "no scheme"})
        EXPECT_FALSE(SystemBrowser::openAsGiven(address)) << address;
    EXPECT_EQ(browser.opened, given);
}

#include "support/FakeBrowser.h"
#include "support/Loop.h"

#include <gmock/gmock.h>

TEST(SystemBrowser, OpensOnlyWebPagesAndPhoneNumbers) {
    const FakeBrowser browser;
    const QStringList allowed{"http://example.org/a?b=1", "https://example.org", "tel:400-000-0000"};
    for (const QString &address : allowed)
        EXPECT_TRUE(SystemBrowser::open(address));
    for (const char *address : {"file:///etc/passwd", "/bin/sh", "javascript:alert(1)", "smb://host/share",
                                "http:/etc/passwd", "tel:", "--help", ""})
        EXPECT_FALSE(SystemBrowser::open(address)) << address;
    EXPECT_FALSE(SystemBrowser::openPage("tel:400-000-0000"));
    EXPECT_EQ(browser.opened, allowed);
}

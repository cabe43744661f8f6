/*
 * Checks how an update notice is read from its XML text and how the name for the downloaded
 * package is taken from its address.
 */
#include "account/VersionFile.h"

#include "support/Loop.h"

#include <gmock/gmock.h>

TEST(VersionFile, TrimsItsTextsAndKeepsTheMarkupOfTheChangeLog) {
    const auto file =
        VersionFile::parse("<any><versionNumber>\n 2.0 </versionNumber><description><b>新</b></description></any>");
    ASSERT_TRUE(file);
    EXPECT_EQ(file->versionNumber, "2.0");
    EXPECT_EQ(file->description, "<b>新</b>");
    EXPECT_EQ(file->downloadURL, "");
    // An unclosed document gives no result at all rather than a half-filled one.
    EXPECT_FALSE(VersionFile::parse("<any><versionNumber>"));
}

TEST(VersionFile, NamesAPackageOnlyByAPlainNameAndOtherwiseByAFixedOne) {
    EXPECT_EQ(VersionFile{.downloadURL = "http://host/dir/app.apk"}.packageName(), "app.apk");
    // Only the part after the last slash counts, and nothing that could lead to another folder or
    // drive may pass.
    for (const auto *address :
         {"", "http://host/dir/", "http://host/..", "http://host/..\\..\\app.apk", "http://h/c:x"})
        EXPECT_EQ(VersionFile{.downloadURL = address}.packageName(), "update.apk") << address;
}

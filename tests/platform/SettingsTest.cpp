/*
 * Feeds small INI files through Storage into Settings::load() and checks the values that can then
 * be read as "section/key". A load returns nullopt on success and otherwise a message with the
 * file name and, for a bad line, its number. The settings are shared by the whole process, which
 * lets the second test see that a failed load left them alone.
 */
#include "platform/device/Settings.h"

#include "platform/device/Storage.h"
#include "support/Loop.h"

#include <gmock/gmock.h>

namespace {

std::optional<QString> load(const QByteArray &ini) {
    Storage::write("settings.ini", ini);
    return Settings::load(Storage::nativePath("settings.ini"));
}

} // namespace

TEST(Settings, ValuesRunToTheEndOfTheirLine) {
    // One input mixes a byte order mark, both comment signs, both line ends and blanks around
    // names and values. Signs such as ; # % and , inside a value belong to it.
    ASSERT_EQ(load("\xEF\xBB\xBF; comment\r\n[service]\r\n host = 学校.example \r\nhttp_port=81\nlink_port=\n\n"
                   "# comment\n[contact]\nurl=http://q/?a=1,2;b=%41#top\nhotline=\" 400 \""),
              std::nullopt);
    EXPECT_EQ(Settings::text("service/host"), "学校.example");
    EXPECT_EQ(Settings::text("contact/url"), "http://q/?a=1,2;b=%41#top");
    // Quotes keep the outer blanks that are otherwise trimmed.
    EXPECT_EQ(Settings::text("contact/hotline"), " 400 ");
    EXPECT_EQ(Settings::text("contact/host", "fallback"), "fallback");
    EXPECT_EQ(Settings::number("service/http_port", 1), 81);
    // A key with nothing after its = counts as unset, so the fallback applies.
    EXPECT_EQ(Settings::number("service/link_port", 1), 1);
}

TEST(Settings, ABadFileIsNamedWithItsLineAndChangesNothing) {
    // The second case has a valid host=new before its bad third line, so this value survives only
    // if nothing is applied until the whole file has been read.
    Settings::set("service/host", "kept");
    const std::pair<QByteArray, QString> cases[] = {
        {"token=hunter2", "line 1"},
        {"[service]\nhost=new\nhunter2", "line 3"},
        {"[service]\n=hunter2", "line 2"},
        {"\n[service\n", "line 2"},
    };
    for (const auto &[ini, line] : cases) {
        const auto error = load(ini).value_or("");
        EXPECT_TRUE(error.contains("settings.ini, " + line)) << ini.data();
        // The message must not quote the line, which may hold a password.
        EXPECT_FALSE(error.contains("hunter2"));
    }
    EXPECT_TRUE(Settings::load(Storage::nativePath("missing.ini")).value_or("").contains("missing.ini"));
    EXPECT_TRUE(Settings::load(Storage::directory()));
    EXPECT_EQ(Settings::text("service/host"), "kept");
}

/*
 * Puts hosts, ports and prefixes into Settings, calls load and checks the addresses built from
 * them. The addresses are shared variables that load fills, so a changed setting shows only after
 * the next load. It returns nothing on success and otherwise a message.
 */
#include "core/base/AppConfig.h"

#include "platform/device/Settings.h"
#include "support/Loop.h"

#include <gmock/gmock.h>

using namespace AppConfig;

TEST(AppConfig, AddressesFollowTheHosts) {
    Settings::set("service/host", "school.example");
    Settings::set("service/web_api_host", "api.example");
    Settings::set("service/test_host", "test.example:81");
    Settings::set("service/test_prefix", "trial/");
    // This prefix has its slash in front and the one above has it behind, yet both must join into
    // addresses with single slashes.
    Settings::set("share/picture_prefix", "/cards");
    ASSERT_EQ(load(), std::nullopt);

    EXPECT_FALSE(isTestBuild());
    EXPECT_EQ(LINK_PORT, 9138);
    EXPECT_EQ(PDU_ADDRESS, "http://school.example:8888/svc/servlet/pduServlet");
    EXPECT_EQ(IMAGE_URL, "http://school.example:8888/zizezo_rs/answerImage/");
    EXPECT_EQ(SHARE_IMG_URL, "http://school.example/cards/rest/common/downloadHeadImage2");
    EXPECT_EQ(GET_HEAD_ADDRESS, "http://api.example/rest/common/downloadHeadImage");
    // The search address has a port of its own, 1080, which replaces the 81 given with the test
    // host.
    EXPECT_EQ(PARTNER_SEARCH_URL, "http://test.example:1080/api/search/search?page_size=0");
    for (const auto &unset : {MEDIA_SERVER_ADDRESS, WEB_SIGN_ON_SECRET, PARTNER_SIGN_ON_SECRET, GUEST_TOKEN})
        EXPECT_EQ(unset, "");

    // This host makes the build count as a test one, and the exam address then uses the test host
    // with its own port and prefix.
    Settings::set("service/host", "qa.school.example");
    ASSERT_EQ(load(), std::nullopt);
    EXPECT_TRUE(isTestBuild());
    EXPECT_EQ(GET_EXAM_DATA_ADDRESS, "http://test.example:81/trial/rest/flash_examine/get_paper_info");
}

TEST(AppConfig, OneServerCanTakeEveryAddress) {
    // The ports come from separate keys, while web_api_host carries its port within its text.
    for (const auto *key : {"service/http_port", "share/picture_port", "partner/search_port"})
        Settings::set(key, "40000");
    Settings::set("service/web_api_host", "127.0.0.1:40000");
    ASSERT_EQ(load(), std::nullopt);

    for (const auto &address :
         {LOGIN_ADDRESS, IM_PIC_URL, AUDIO_URL, SHARE_IMG_URL, GET_EXAM_CLIP_ADDRESS, PARTNER_SEARCH_URL})
        EXPECT_TRUE(address.startsWith("http://127.0.0.1:40000/")) << address.toStdString();
}

TEST(AppConfig, APortThatIsNoneIsReported) {
    // 0 and 65536 lie just outside the valid range. The message has to name the key at fault.
    for (const auto *port : {"abc", "0", "65536", "-1"}) {
        Settings::set("service/link_port", port);
        EXPECT_TRUE(load().value_or("").contains("service/link_port")) << port;
    }
}

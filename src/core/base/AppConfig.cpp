#include "core/base/AppConfig.h"

#include "platform/device/Settings.h"

#include <QUrl>

namespace AppConfig {
namespace {

struct Port {
    const char *key;
    int fallback;

    [[nodiscard]] bool isValid() const {
        const int port = Settings::number(key);
        return Settings::text(key).isEmpty() || (port >= 1 && port <= 65535);
    }
    [[nodiscard]] int value() const { return isValid() ? Settings::number(key, fallback) : fallback; }
};

constexpr int kDefaultHttpPort = 80;
constexpr Port kHttpPort{"service/http_port", 8888};
constexpr Port kLinkPort{"service/link_port", 9138};
constexpr Port kSharePicturePort{"share/picture_port", kDefaultHttpPort};
constexpr Port kPartnerSearchPort{"partner/search_port", 1080};

QString origin(const QString &host, Port port) {
    return "http://" + host + (port.value() == kDefaultHttpPort ? "" : ':' + QString::number(port.value()));
}

// "/qa" however its slashes were written; empty when there is no prefix.
QString pathPrefix(const QString &key) {
    const auto steps = Settings::text(key).split('/', Qt::SkipEmptyParts);
    return steps.isEmpty() ? QString() : '/' + steps.join('/');
}

void loadRoots() {
    const auto service = origin(SERVER_IP, kHttpPort);
    HTTP_SERVER_ADDRESS = Settings::text("service/base_url", service + "/svc");
    IMAGE_URL = Settings::text("service/answer_picture_url", service + "/zizezo_rs/answerImage/");
    IM_PIC_URL = Settings::text("service/chat_picture_url", service + "/");
    AUDIO_URL = Settings::text("service/audio_url", service + "/zizezo_rs/videoRes/");
    SHARE_IMG_URL =
        origin(SERVER_IP, kSharePicturePort) + pathPrefix("share/picture_prefix") + "/rest/common/downloadHeadImage2";
    MEDIA_SERVER_ADDRESS.clear();
}

void loadServiceAddresses(const QString &base) {
    LOGIN_ADDRESS = base + "/loginServlet";
    REG_ADDRESS = base + "/account?action=2";
    REG_CHECK_ACCOUNT_ADDRESS = base + "/account?action=3";
    REG_GET_REG_SMS_ADDRESS = base + "/account?action=7";
    GET_PHONE_FROM_ACCOUNT_ADDRESS = base + "/account?action=8";
    RESET_PASSWORD_ADDRESS = base + "/account?action=9";
    CONFIG_DATA_ADDRESS = base + "/updateModels";
    PDU_ADDRESS = base + "/servlet/pduServlet";
    REG_RULE_URL = base + "/download/zeduroDizev/student_mobile_pro.html";
    GET_VERSION_UPDATE_ANDROID_ADDRESS = base + "/download/zeduroDizev/phoneVersion.xml";
    GET_VERSION_UPDATE_IOS_ADDRESS = base + "/download/zeduroDizev/phoneIosVersion.xml";
    ORO_POINT_CONFIG_URL = base + "/download/zeduroDizev/config.xml";
    ANSWER_IMG_UPLOADURL = base + "/answerImageServlet";
    IM_IMG_UPLOADURL = base + "/imageMessageServlet";
    HEAD_UPLOADURL = base + "/protraitImageServlet";
    DEL_REVIEW_LESSON = base + "/rest/lesson/deleteLiveLessonBySidAndLid";
    CHECK_AD_UPDATE_URL = base + "/rest/advert/newestAdvert";
    GET_PAPER_URL_SVC = base + "/rest/flash_examine/get_paper_info";
    GET_MOBLIE_CLIP_URL_SVC = base + "/rest/flash_examine/get_mobile_flash";
    GET_CLIP_URL_SVC = base + "/rest/flash_examine/get_paper_flash";
    GET_NO_BIND_SMS = GET_NO_BIND_DO_BIND = base + "/rest/business/boundPhoneBiz";
    GET_CHANGE_SECURITY_CODE_SMS = CHANGE_SECURITY_CHECK_CODE_SMS = SET_SECURITY_CODE =
        base + "/rest/business/setSecurityPasswordBiz";
    RESET_BIND_PHONE_SEND_BINDED_PHONE_SMS = RESET_BIND_PHONE_CHECK_BINDED_PHONE_SMS =
        RESET_BIND_PHONE_SEND_NEW_PHONE_SMS = RESET_BIND_PHONE_CHECK_NEW_PHONE_SMS =
            base + "/rest/business/boundPhoneWithOPBiz";
    RESET_BIND_PHONE_CHECK_SECURITY = RESET_BIND_PHONE_1_SEND_NEW_PHONE_SMS = RESET_BIND_PHONE_1_CHECK_NEW_PHONE_SMS =
        base + "/rest/business/boundPhoneWithPWDBiz";
    GET_LESSON_LIST_URL = base + "/servlet/SearchLessonServlet";
    GET_TEACHER_LIST_URL = base + "/servlet/SearchTeacherServlet";
}

void loadOtherHosts() {
    const auto webApiHost = Settings::text("service/web_api_host", SERVER_IP);
    const auto testHost = Settings::text("service/test_host", webApiHost);
    const auto webApi = "http://" + (isTestBuild() ? testHost + pathPrefix("service/test_prefix") : webApiHost);
    GET_HEAD_ADDRESS = webApi + "/rest/common/downloadHeadImage";
    GET_EXAM_DATA_ADDRESS = webApi + "/rest/flash_examine/get_paper_info";
    GET_EXAM_CLIP_ADDRESS = webApi + "/rest/flash_examine/get_mobile_flash";
    GET_EXAM_CLIP_ADDRESS_PAD = webApi + "/rest/flash_examine/get_paper_flash";

    const auto searchHost = Settings::text("partner/search_host", QUrl("http://" + testHost).host());
    PARTNER_SEARCH_URL = origin(searchHost, kPartnerSearchPort) + "/api/search/search?page_size=0";
}

void loadContacts() {
    FIND_PASSWORD_TEL = Settings::text("contact/hotline");
    ABOUT_COMPANY_TEL = Settings::text("contact/company_phone");
    QUESTIONNAIRE_URL = Settings::text("contact/questionnaire_url");
    DOWNLOAD_PAGE_URL = Settings::text("share/download_page_url");
    PARTNER_SIGN_ON_URL = Settings::text("partner/sign_on_url");
}

void loadCredentials() {
    WEB_SIGN_ON_SECRET = Settings::text("service/sign_on_secret");
    PARTNER_SIGN_ON_SECRET = Settings::text("partner/sign_on_secret");
    GUEST_ACCOUNT = Settings::text("guest/account");
    GUEST_TOKEN = Settings::text("guest/token");
    SHARE_APP_KEY = Settings::text("share/app_key");
    WECHAT_APP_ID = Settings::text("share/wechat_app_id");
    WECHAT_APP_SECRET = Settings::text("share/wechat_app_secret");
    QQ_APP_ID = Settings::text("share/qq_app_id");
    QQ_APP_KEY = Settings::text("share/qq_app_key");
}

} // namespace

std::optional<QString> load() {
    SERVER_IP = Settings::text("service/host", "127.0.0.1");
    LINK_PORT = kLinkPort.value();
    loadRoots();
    loadServiceAddresses(HTTP_SERVER_ADDRESS);
    loadOtherHosts();
    loadContacts();
    loadCredentials();

    for (const auto &port : {kHttpPort, kLinkPort, kSharePicturePort, kPartnerSearchPort}) {
        if (!port.isValid())
            return QString("the setting %1 must be a port from 1 to 65535").arg(port.key);
    }
    return std::nullopt;
}

bool isTestBuild() {
    return SERVER_IP.contains("qa");
}

} // namespace AppConfig

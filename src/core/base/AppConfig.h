// Everything the app addresses on the tutoring service, and the other values that a deployment chooses. The variables
// are empty until `load` has built them from the settings; docs/settings.md describes the keys.
#pragma once

#include <QList>
#include <QStringList>

#include <optional>

namespace AppConfig {

// Gives one line on what is wrong when a port setting is no port; the default stands in for it.
std::optional<QString> load();
// A service host with "qa" in its name makes a test build.
[[nodiscard]] bool isTestBuild();

inline QString SERVER_IP; // the host of the service and of the classroom link
inline int LINK_PORT = 0;

// Roots, to which a path, a file name or a query is appended.
inline QString HTTP_SERVER_ADDRESS;
inline QString IMAGE_URL;     // answer pictures
inline QString IM_PIC_URL;    // chat pictures
inline QString AUDIO_URL;     // recorded explanations
inline QString SHARE_IMG_URL; // head pictures for share cards

// The login reply replaces these five, and they outlive a logout.
inline QString GET_HEAD_ADDRESS;
inline QString GET_EXAM_DATA_ADDRESS;
inline QString GET_EXAM_CLIP_ADDRESS;
inline QString GET_EXAM_CLIP_ADDRESS_PAD;
inline QString MEDIA_SERVER_ADDRESS; // empty before the first login

// Addresses below HTTP_SERVER_ADDRESS.
inline QString LOGIN_ADDRESS;
inline QString REG_ADDRESS;
inline QString REG_CHECK_ACCOUNT_ADDRESS;
inline QString REG_GET_REG_SMS_ADDRESS;
inline QString GET_PHONE_FROM_ACCOUNT_ADDRESS;
inline QString RESET_PASSWORD_ADDRESS;
inline QString CONFIG_DATA_ADDRESS;
inline QString PDU_ADDRESS;
inline QString REG_RULE_URL;
inline QString GET_VERSION_UPDATE_ANDROID_ADDRESS;
inline QString GET_VERSION_UPDATE_IOS_ADDRESS;
inline QString ORO_POINT_CONFIG_URL;
inline QString ANSWER_IMG_UPLOADURL;
inline QString IM_IMG_UPLOADURL;
inline QString HEAD_UPLOADURL;
inline QString DEL_REVIEW_LESSON;
inline QString CHECK_AD_UPDATE_URL;
inline QString GET_PAPER_URL_SVC;
inline QString GET_MOBLIE_CLIP_URL_SVC;
inline QString GET_CLIP_URL_SVC;
inline QString GET_LESSON_LIST_URL;
inline QString GET_TEACHER_LIST_URL;

// The steps of binding a phone, setting the pay password and changing the phone. Each flow has one address.
inline QString GET_NO_BIND_SMS;
inline QString GET_NO_BIND_DO_BIND;
inline QString GET_CHANGE_SECURITY_CODE_SMS;
inline QString CHANGE_SECURITY_CHECK_CODE_SMS;
inline QString SET_SECURITY_CODE;
inline QString RESET_BIND_PHONE_SEND_BINDED_PHONE_SMS;
inline QString RESET_BIND_PHONE_CHECK_BINDED_PHONE_SMS;
inline QString RESET_BIND_PHONE_SEND_NEW_PHONE_SMS;
inline QString RESET_BIND_PHONE_CHECK_NEW_PHONE_SMS;
inline QString RESET_BIND_PHONE_CHECK_SECURITY;
inline QString RESET_BIND_PHONE_1_SEND_NEW_PHONE_SMS;
inline QString RESET_BIND_PHONE_1_CHECK_NEW_PHONE_SMS;

// Contacts and pages outside the app.
inline QString FIND_PASSWORD_TEL; // the hotline
inline QString ABOUT_COMPANY_TEL;
inline QString QUESTIONNAIRE_URL;
inline QString DOWNLOAD_PAGE_URL; // where a shared link leads
inline QString PARTNER_SEARCH_URL;
inline QString PARTNER_SIGN_ON_URL;

// Credentials. They have no default and are never logged.
inline QString WEB_SIGN_ON_SECRET;
inline QString PARTNER_SIGN_ON_SECRET;
inline QString GUEST_ACCOUNT;
inline QString GUEST_TOKEN;
inline QString SHARE_APP_KEY;
inline QString WECHAT_APP_ID;
inline QString WECHAT_APP_SECRET;
inline QString QQ_APP_ID;
inline QString QQ_APP_KEY;

// Operations of PDU_ADDRESS, sent as the body's `action`. Those that share a number differ in a field of the body.
inline constexpr auto GET_LESSON_ONLINE_LESSON_PDU = "1003";
inline constexpr auto GET_LESSON_ALL_TEACHER_PDU = "1003";
inline constexpr auto GET_CLASS_STSTUS_PDU = "1200";
inline constexpr auto ORDER_LESSON_PDU = "1101";
inline constexpr auto CANCEL_LESSON_PDU = "1101";
inline constexpr auto RESET_LESSON_PDU = "1101";
inline constexpr auto GET_EXAM_DATA_PDU = "1207";
inline constexpr auto SUBMIT_EXAM_PDU = "1203";
inline constexpr auto LESSON_EXIT_PDU = "1050";
inline constexpr auto MY_ORDERED_LESSON_PDU = "2401";
inline constexpr auto GET_ADDED_LESSON = "2200";
inline constexpr auto LESSON_ACTION_PDU = "2012";
inline constexpr auto CLASS_GET_EXAM_ANSWER_PDU = "2013";
inline constexpr auto ORDER_LESSON_FEEDBACK_PDU = "1208";
inline constexpr auto DEMAND_LESSON_PDU = "2021";
inline constexpr auto DEMAND_COUNT = "2203";
inline constexpr auto SET_PASSWORD_PDU = "2018";
inline constexpr auto SET_SEX_PDU = "2400";
inline constexpr auto SET_REALNAME_PDU = "2400";
inline constexpr auto GET_LIKE_TEACHER_PDU = "2600";
inline constexpr auto ADD_LIKE_TEACHER_PDU = "2600";
inline constexpr auto CANCEL_LIKE_TEACHER_PDU = "2600";
inline constexpr auto GET_DEMANDHISTORY_LIST_PDU = "2204";
inline constexpr auto GET_MY_MESSAGE_PDU = "2500";
inline constexpr auto SET_ONE_MY_MESSAGE_READ_PDU = "2500";
inline constexpr auto SET_ALL_MY_MESSAGE_READ_PDU = "2500";
inline constexpr auto DEL_MY_MESSAGE_PDU = "2500";
inline constexpr auto FEEDBACK_PDU = "2010";
inline constexpr auto GET_NEW_MESSAGE_NUM_PDU = "1020";
inline constexpr auto UPLOAD_IM_IMAGE_PDU = "1210";
inline constexpr auto UPLOAD_GUIDE_DATA_PDU = "2700";

// Grade ids: all of them, then those of each stage in PHASE_NAME_ARR. Grades 26 to 28 belong to no stage.
inline const QList<QList<int>> GRADE_CONFIG = {
    {14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28},
    {14, 15, 16, 17, 18, 19},
    {20, 21, 22},
    {23, 24, 25},
};
inline const QStringList PHASE_NAME_ARR = {"小学", "初中", "高中"};

// The app versions that open with the first-run guide, and the file of those for which it has been shown.
inline const QStringList GUIDE_VER = {"1.4.8"};
inline constexpr auto GUIDE_FILE = "guide.txt";

} // namespace AppConfig

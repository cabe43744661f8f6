// Reply numbers. A caller hands one to `HttpManager` with its request and hears the reply as an event of that type.
// They never go to the service, and some serve several requests.
#pragma once

namespace ApiConfig {

inline constexpr auto VERSION_MESSAGE = "00001";
inline constexpr auto LOGIN_API_MESSAGE = "00002";
inline constexpr auto LESSON_API_ALL_LESSON_MESSAGE = "00003";
inline constexpr auto LESSON_API_ALL_TEACHER_MESSAGE = "00004";
inline constexpr auto CLASS_API_GET_CLASS_STSTUS_MESSAGE = "00005";
inline constexpr auto CLASS_API_ORDER_LESSON_MESSAGE = "00006";
inline constexpr auto ORDER_API_MY_ORDERD_LIESSON_MESSAGE = "00007";
inline constexpr auto REG_API_MESSAGE = "00008";
inline constexpr auto CONFIG_DATA_MESSAGE = "00009";
inline constexpr auto GET_EXAM_DATA_MESSAGE = "00010";
inline constexpr auto GET_EXAM_CLIP_DATA_MESSAGE = "00011";
inline constexpr auto SUMMIT_EXAM_MESSAGE = "00012";
inline constexpr auto GET_EXAM_CLIP_PAD_DATA_MESSAGE = "00013";
inline constexpr auto LESSON_EXIT_MESSAGE = "00014";
inline constexpr auto CLASS_GET_EXAM_ANSWER_MESSAGE = "00015";
inline constexpr auto GET_HEAD_MESSAGE = "00016";
inline constexpr auto GET_DEMAND_LESSON = "00017";
inline constexpr auto GET_ADDED_LESSON = "00018";
inline constexpr auto GET_REVIEW_LESSON = "00019";
inline constexpr auto GET_EXAM_INFODATA_RESULT = "00020";
inline constexpr auto GET_LESSON_ACTION_RESULT = "00021";
inline constexpr auto CLASS_API_CANCEL_LESSON_MESSAGE = "00022";
inline constexpr auto ORDER_LESSON_FEEDBACK_MESSAGE = "00023";
inline constexpr auto CLASS_API_RESET_LESSON_MESSAGE = "00024";
inline constexpr auto GET_EXAM_DATA_LOCALSERVIER = "00025";
inline constexpr auto GET_APPOINT_LESSON = "00026";
inline constexpr auto DEMAND_LESSON_MESSAGE = "00027";
inline constexpr auto DEMAND_COUNT_MESSAGE = "00028";
inline constexpr auto ANSER_IMG_UPLOAD_MESSAGE = "00029";
inline constexpr auto ANSER_IMG_GET_MESSAGE = "00030";
inline constexpr auto LOGINOUT_LESSON_API_ALL_LESSON_MESSAGE = "00031";
inline constexpr auto LOGINOUT_LESSON_API_ALL_TEACHER_MESSAGE = "00032";
inline constexpr auto GET_DEMAND_LESSONLIST = "00033";
inline constexpr auto GET_REG_RULE_MESSAGE = "00034";
inline constexpr auto GET_READ_EXAM_INDEX = "00035";
inline constexpr auto GET_REG_SMS_CODE_MESSAGE = "00036";
inline constexpr auto GET_PHONE_FROM_ACCOUNT_MESSAGE = "00037";
inline constexpr auto RESET_PASSWORD_MESSAGE = "00038";
inline constexpr auto CHECK_ACCOUNT_MESSAGE = "00039";
inline constexpr auto SET_PASSWORD_MESSAGE = "00040";
inline constexpr auto SET_SEX_MESSAGE = "00041";
inline constexpr auto SET_REALNAME_MESSAGE = "00042";
inline constexpr auto GET_LIKE_TEACHER_MESSAGE = "00043";
inline constexpr auto ADD_LIKE_TEACHER_MESSAGE = "00044";
inline constexpr auto CANCEL_LIKE_TEACHER_MESSAGE = "00045";
inline constexpr auto GET_DEMAND_HISTORY_LIST = "00046";
inline constexpr auto DELETE_DEMAND_HISTORY = "00047";
inline constexpr auto COLLECTION_LESSON_RESULT = "00048";
inline constexpr auto COLLECTION_LESSONLIST_RESULT = "00049";
inline constexpr auto SET_ALL_MY_MESSAGE_READ_MESSAGE = "00049";
inline constexpr auto GET_MY_MESSAGE_MESSAGE = "00050";
inline constexpr auto SET_ONE_MY_MESSAGE_READ_MESSAGE = "00050";
inline constexpr auto DEL_MY_MESSAGE_MESSAGE = "00051";
inline constexpr auto FEEDBACK_MESSAGE = "00052";
inline constexpr auto GET_NEW_MESSAGE_NUM_MESSAGE = "00053";
inline constexpr auto GET_TEACHER_INFO = "00054";
inline constexpr auto GET_IM_PIC_MESSAGE = "00055";
inline constexpr auto UPLOAD_IM_PIC_MESSAGE = "00056";
inline constexpr auto GET_BIND_PHONE_SMS_CODE_NO_BIND_MESSAGE = "00057";
inline constexpr auto DO_BIND_PHONE_NO_BIND_MESSAGE = "00058";
inline constexpr auto GET_CHANGE_SECURITY_CODE_SMS_MESSAGE = "00060";
inline constexpr auto CHANGE_SECURITY_CODE_CHECK_SMS_MESSAGE = "00061";
inline constexpr auto SET_SECURITY_CODE_MESSAGE = "00062";
inline constexpr auto GET_ENCODE_KEY_MESSAGE = "00063";
inline constexpr auto RESET_BIND_PHONE_SEND_BINDED_PHONE_SMS_MESSAGE = "00064";
inline constexpr auto RESET_BIND_PHONE_CHECK_BINDED_PHONE_SMS_MESSAGE = "00065";
inline constexpr auto RESET_BIND_PHONE_SEND_NEW_PHONE_SMS_MESSAGE = "00066";
inline constexpr auto RESET_BIND_PHONE_CHECK_NEW_PHONE_SMS_MESSAGE = "00067";
inline constexpr auto RESET_BIND_PHONE_CHECK_SECURITY_MESSAGE = "00068";
inline constexpr auto RESET_BIND_PHONE_1_SEND_NEW_PHONE_SMS_MESSAGE = "00069";
inline constexpr auto RESET_BIND_PHONE_1_CHECK_NEW_PHONE_SMS_MESSAGE = "00070";
inline constexpr auto UPLOAD_GUIDE_DATA_MESSAGE = "00071";
inline constexpr auto CHECK_AD_UPDATE_MESSAGE = "00072";
inline constexpr auto DOWNLOAD_AD_IMG_MESSAGE = "00073";
inline constexpr auto UPLOAD_HEAD_IMG_MESSAGE = "00074";
inline constexpr auto GET_ORO_POINT_CONFIG_MESSAGE = "00075";
inline constexpr auto DEL_REVIEW_LESSON_MESSAGE = "00076";
inline constexpr auto GET_ORO_PIONT_LIST_MESSAGE = "00077";
inline constexpr auto GET_ORO_POINT_URL_MESSAGE = "00078";

} // namespace ApiConfig

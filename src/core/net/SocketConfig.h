// The PDU numbers of the classroom link. A frame from the server is announced on `SocketManager::Dis` under its number.
#pragma once

namespace SocketConfig {

// Both ways.
inline constexpr auto LOGIN_PDU = "1030"; // [account id, token], and its reply

// To the server.
inline constexpr auto HEART_PDU = "1000";
inline constexpr auto LESSON_JOIN_PDU = "1040";            // [lesson id]
inline constexpr auto LESSON_INFO_PDU = "1209";            // the first item names the request: state, vote or hand
inline constexpr auto LESSON_SUBMIT_VOTE_PDU = "1209";     // ["3", lesson id, "1" or "0"]
inline constexpr auto LESSON_SEND_IM_MESSAGE_PDU = "1206"; // [lesson id, page, "2", the message's bytes]
inline constexpr auto GET_USER_LIST_PDU = "2024";          // [lesson id]

// From the server.
inline constexpr auto GET_USER_LIST_PDU_BACK = "5303";
inline constexpr auto LESSON_ACTION_PDU_BACK = "5304"; // chat text, chat picture or whiteboard stroke
inline constexpr auto LESSON_GET_IM_MESSAGE_PDU_BACK = "5304";
inline constexpr auto LESSON_INFO_BACK_PDU = "5311";      // lesson state and page switches
inline constexpr auto IM_POWER_CHANGE_PDU = "5050";       // chat and microphone rights
inline constexpr auto LESSON_LESSON_ACCOUNT_PDU = "5316"; // the answer to a join

} // namespace SocketConfig

// The hint flags: marks that the service keeps for each account, so that a hint shows once on whichever device.
#pragma once

#include "platform/events/EventDispatcher.h"

namespace GuideManager {

// Follows any reply to an upload.
inline constexpr auto UPLOAD_OK = "upload_ok";
extern EventDispatcher Dis;

// 0 until the me tab has shown its head-picture hint.
inline constexpr auto doSetHeadImgGuide = "m_do_set_headImg";

// Takes the flags of a login reply. They outlive a logout; before the first login there are none, and none can be set.
void SetGuideData(Value flags);
[[nodiscard]] Value getData();

// A flag that is asked for the first time is added, as 0.
int GetValFromPro(const QString &proName);
void SetValToPro(const QString &proName, int val);

// Uploads all flags, again after each failure that the student confirms.
void sendObjToServer();

} // namespace GuideManager

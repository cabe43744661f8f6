// Registers the device for push notifications.
#pragma once

namespace PushManager {

// Registers anew under the name of the account that is logged in. Android only.
void Init();

} // namespace PushManager

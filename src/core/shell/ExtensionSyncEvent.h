// A status notice of the update extension.
#pragma once

#include "platform/device/UpdateExtension.h"

class ExtensionSyncEvent final : public StatusEvent {
public:
    static constexpr auto EXTENSION_SYNC_EVENT = "extension_sync_event";

    // The codes for the student's answer. A decline may still follow an acceptance.
    static constexpr auto ACCEPTED = UpdateExtension::Accepted;
    static constexpr auto DECLINED = UpdateExtension::Declined;

    explicit ExtensionSyncEvent(const StatusEvent &notice)
        : StatusEvent(EXTENSION_SYNC_EVENT, notice.code, notice.level) {}
};

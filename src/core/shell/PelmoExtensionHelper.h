// The bridge to the update extension. Each of its status notices is dispatched here as an `ExtensionSyncEvent`.
#pragma once

#include "core/shell/APKUpdateInterface.h"
#include "core/shell/ExtensionSyncEvent.h"

class PelmoExtensionHelper final : public EventDispatcher {
public:
    [[nodiscard]] static PelmoExtensionHelper &getInstance();

    const APKUpdateInterface apkupdateSDK;

private:
    explicit PelmoExtensionHelper(const Ref<ExtensionContext> &context);
};

/*
 * The single instance is made at the first `getInstance`, and its constructor hooks it to the
 * context's status events.
 */
#include "core/shell/PelmoExtensionHelper.h"

PelmoExtensionHelper &PelmoExtensionHelper::getInstance() {
    static PelmoExtensionHelper instance(ExtensionContext::create(UpdateExtension::Id));
    return instance;
}

PelmoExtensionHelper::PelmoExtensionHelper(const Ref<ExtensionContext> &context) : apkupdateSDK(context) {
    context->on(StatusEvent::Status, this, [this](const StatusEvent &notice) { dispatch(ExtensionSyncEvent(notice)); });
}

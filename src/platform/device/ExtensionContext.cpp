/*
 * Creates the extension whose id matches, or null for an unknown id, and turns an extension's
 * notices into status events for the context's listeners.
 */
#include "platform/device/ExtensionContext.h"

#include "platform/device/PushExtension.h"
#include "platform/device/UpdateExtension.h"

Ref<ExtensionContext> ExtensionContext::create(const QString &id) {
    if (id == UpdateExtension::Id)
        return make<UpdateExtension>();
    if (id == PushExtension::Id)
        return make<PushExtension>();
    return nullptr;
}

void ExtensionContext::notify(const QString &code, const QString &level) {
    dispatch(StatusEvent(StatusEvent::Status, code, level));
}

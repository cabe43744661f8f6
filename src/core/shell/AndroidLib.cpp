#include "core/shell/AndroidLib.h"

#include "platform/device/PushExtension.h"

#include <QHash>

AndroidLib::AndroidLib() : extCtx(ExtensionContext::create(PushExtension::Id)) {
    if (extCtx)
        extCtx->on(StatusEvent::Status, this, &AndroidLib::onStatus);
}

void AndroidLib::call(const QString &name, const QStringList &arguments) const {
    if (extCtx)
        extCtx->call(name, arguments);
}

void AndroidLib::onStatus(const StatusEvent &notice) {
    static const QHash<QString, QString> typeByCode{
        {"onOpen", MyEvent::ON_OPENED}, {"recv_notify", MyEvent::ON_NOTIFY}, {"recv_msg", MyEvent::ON_MSG}};
    if (typeByCode.contains(notice.code))
        dispatch(MyEvent(typeByCode[notice.code], notice.level));
}

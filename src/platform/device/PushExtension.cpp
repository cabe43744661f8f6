/*
 * Keeps the calls of all instances in one process-wide list, in call order.
 */
#include "platform/device/PushExtension.h"

namespace {

QList<QStringList> recorded;

} // namespace

void PushExtension::call(const QString &name, const QStringList &arguments) {
    recorded.append(QStringList{name} + arguments);
}

QList<QStringList> PushExtension::calls() {
    return recorded;
}

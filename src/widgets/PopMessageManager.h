// Toasts: a short text near the bottom of the screen that fades by itself. They are not queued: older ones move up.
#pragma once

#include <QString>

namespace PopMessageManager {

void addMessage(const QString &text);

} // namespace PopMessageManager

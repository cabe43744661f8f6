// Toasts: a short text near the bottom of the screen that fades by itself. They are not queued: one shown
// while another still shows lies on top of it, at the same place.
#pragma once

#include <QString>

namespace PopMessageManager {

void addMessage(const QString &text);

} // namespace PopMessageManager

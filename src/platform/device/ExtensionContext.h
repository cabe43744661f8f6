// The app's line to a native extension: calls go out by name, and status notices come back as events.
#pragma once

#include "platform/events/EventDispatcher.h"

class StatusEvent : public Event {
public:
    static constexpr auto Status = "status";

    StatusEvent(QString type, QString code, QString level)
        : Event(std::move(type)), code(std::move(code)), level(std::move(level)) {}

    QString code;
    QString level;
};

class ExtensionContext : public EventDispatcher {
public:
    // A new context of the extension, or null when the device has none with this id.
    [[nodiscard]] static Ref<ExtensionContext> create(const QString &id);

    // A call that the extension does not know is ignored.
    virtual void call(const QString &name, const QStringList &arguments = {}) = 0;

    // Raises `StatusEvent::Status`; for the extension's own side.
    void notify(const QString &code, const QString &level = {});
};

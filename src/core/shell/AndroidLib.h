// The bridge to the push extension. What the extension reports is dispatched here as a `MyEvent`.
#pragma once

#include "platform/device/ExtensionContext.h"

class MyEvent final : public Event {
public:
    static constexpr auto ON_OPENED = "onOpened";
    static constexpr auto ON_NOTIFY = "onNotify";
    static constexpr auto ON_MSG = "onMsg";

    MyEvent(QString type, QString data) : Event(std::move(type)), data(std::move(data)) {}

    QString data;
};

class AndroidLib final : public EventDispatcher {
public:
    AndroidLib();

    void regrecv() const { call("reg"); }
    void initPush() const { call("init"); }
    void setAlias(const QString &alias) const { call("set_alias", {alias}); }

    // Null on a device without the extension.
    const Ref<ExtensionContext> extCtx;

private:
    void call(const QString &name, const QStringList &arguments = {}) const;
    void onStatus(const StatusEvent &notice);
};

// The desktop's side of the push extension. No push service reaches a desktop, so it only records its calls.
#pragma once

#include "platform/device/ExtensionContext.h"

class PushExtension final : public ExtensionContext {
public:
    static constexpr auto Id = "com.example.myextension";

    void call(const QString &name, const QStringList &arguments) override;

    // The calls to all contexts so far, each as its name followed by its arguments.
    [[nodiscard]] static QList<QStringList> calls();
};

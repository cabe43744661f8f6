// The desktop's side of the update extension. It cannot install a package, so it asks, and then leaves the download
// to the system's browser. Its dialog stays until the student chooses to quit, which is reported as declining.
#pragma once

#include "platform/device/ExtensionContext.h"

class Node;

class UpdateExtension final : public ExtensionContext {
public:
    static constexpr auto Id = "qorin.update";
    // Takes the download address, the file's name, the app's name, a notice text, this version and the new one.
    static constexpr auto Update = "update";

    static constexpr auto Accepted = "accepted";
    static constexpr auto Declined = "declined";

    void call(const QString &name, const QStringList &arguments) override;

private:
    std::weak_ptr<Node> _dialog;
};

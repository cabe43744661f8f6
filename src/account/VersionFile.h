// The XML file in which the service names the app version it expects. There is one for each system.
#pragma once

#include "platform/events/Owner.h"

#include <QString>

#include <optional>

struct VersionFile {
    QString versionNumber;
    QString description; // the change log
    QString downloadURL; // the package on Android, the download page on iOS

    // Fetches this system's file, again after each network failure that the student confirms.
    static void fetch(const Callback<const std::optional<VersionFile> &> &onFile);
    // Nothing for a text that is not XML. The texts are trimmed, and a missing element reads as empty.
    [[nodiscard]] static std::optional<VersionFile> parse(const QString &xml);

    // Compared as text: an older or an empty version differs like a newer one.
    [[nodiscard]] bool matchesApp() const;
    // The name to save the package under: the address's last part, or a fixed name where that is no plain file name.
    [[nodiscard]] QString packageName() const;
};

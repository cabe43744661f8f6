// Whole files by native path, for the platform's own use. The app goes through `Storage` and `Resources`.
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace Files {

// False for a folder and for the empty path.
[[nodiscard]] bool exists(const QString &path);
[[nodiscard]] std::optional<QByteArray> read(const QString &path);

} // namespace Files

// The settings of one deployment, from an INI file. A key is "section/name"; docs/settings.md lists them.
#pragma once

#include <QString>

#include <optional>

namespace Settings {

// Replaces all settings by the file's. When it is missing or malformed, changes nothing and says why in one line.
[[nodiscard]] std::optional<QString> load(const QString &path);
void set(const QString &key, const QString &value);

// The fallback stands in for a value that is absent or empty.
[[nodiscard]] QString text(const QString &key, const QString &fallback = {});
// The same for a whole number; the fallback also stands in for a value that is none.
[[nodiscard]] int number(const QString &key, int fallback = 0);

} // namespace Settings

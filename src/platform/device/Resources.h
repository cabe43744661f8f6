// The read-only files that ship with the app, in "../share/qorin" as seen from the program. Paths look like
// "/res/global/lang/cn.xml" (the first slash is optional); one that tries to climb out is refused.
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace Resources {

[[nodiscard]] std::optional<QByteArray> read(const QString &path);
[[nodiscard]] bool exists(const QString &path);
// The file's absolute path, whether it exists or not; empty for a refused path.
[[nodiscard]] QString nativePath(const QString &path);

} // namespace Resources

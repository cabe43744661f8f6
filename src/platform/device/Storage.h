// The app's private directory. A name is a plain name or "folder/plain name"; every operation refuses anything else,
// so a name that came from the service cannot reach outside.
#pragma once

#include <QByteArray>
#include <QStringList>

#include <optional>

namespace Storage {

// Until one is set, the directory is "qorin" in the user's data location. It is created with its first file.
void setDirectory(const QString &path);
[[nodiscard]] QString directory();

// Whether the text can name one file within one folder, and nothing else.
[[nodiscard]] bool isPlainName(const QString &name);

[[nodiscard]] std::optional<QByteArray> read(const QString &name);
// Replaces the file in one step, readable by its owner alone. A failure is logged and leaves the old file as it was.
bool write(const QString &name, const QByteArray &bytes);
[[nodiscard]] bool exists(const QString &name);
// True when there was such a file and it is gone.
bool remove(const QString &name);

bool makeFolder(const QString &folder);
// The plain names of the folder's files, sorted.
[[nodiscard]] QStringList list(const QString &folder);

// The file's absolute path, whether it exists or not; empty for a refused name.
[[nodiscard]] QString nativePath(const QString &name);

} // namespace Storage

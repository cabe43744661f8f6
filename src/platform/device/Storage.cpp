/*
 * Keeps files in one directory and turns every name into a path through nativePath, which gives an
 * empty path for a name it refuses. Reads go through Files, while writes go to a temporary file
 * that then replaces the old one. The directory is looked up on each call, so setDirectory affects
 * later operations only and moves no files.
 */
#include "platform/device/Storage.h"

#include "platform/device/Files.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include <algorithm>

namespace {

constexpr auto kOwnerOnly = QFile::ReadOwner | QFile::WriteOwner;

QString chosenDirectory;

// The order matters: the folder must exist before the file opens, and the permissions are narrowed
// before any bytes are written. If a step fails, commit is not reached and QSaveFile drops its
// temporary file.
bool replaceFile(const QString &path, const QByteArray &bytes) {
    QSaveFile file(path);
    return QDir().mkpath(QFileInfo(path).path()) && file.open(QIODevice::WriteOnly) && file.setPermissions(kOwnerOnly)
           && file.write(bytes) == bytes.size() && file.commit();
}

} // namespace

void Storage::setDirectory(const QString &path) {
    chosenDirectory = QDir(path).absolutePath();
}

QString Storage::directory() {
    return chosenDirectory.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/qorin"
                                     : chosenDirectory;
}

bool Storage::isPlainName(const QString &name) {
    // The last test catches control characters, such as a line break or a null character.
    const auto isForbidden = [](QChar c) { return c == '/' || c == '\\' || c == ':' || c < ' '; };
    return !name.isEmpty() && name != "." && name != ".." && std::ranges::none_of(name, isForbidden);
}

std::optional<QByteArray> Storage::read(const QString &name) {
    return Files::read(nativePath(name));
}

bool Storage::write(const QString &name, const QByteArray &bytes) {
    const auto path = nativePath(name);
    if (!path.isEmpty() && replaceFile(path, bytes))
        return true;
    qWarning() << "Could not store" << name;
    return false;
}

bool Storage::exists(const QString &name) {
    return Files::exists(nativePath(name));
}

bool Storage::remove(const QString &name) {
    return exists(name) && QFile::remove(nativePath(name));
}

bool Storage::makeFolder(const QString &folder) {
    return isPlainName(folder) && QDir().mkpath(nativePath(folder));
}

QStringList Storage::list(const QString &folder) {
    if (!isPlainName(folder))
        return {};
    // Hidden is needed for names that start with a dot; subfolders are left out.
    return QDir(nativePath(folder)).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

QString Storage::nativePath(const QString &name) {
    // "a" and "a/b" pass. "a/b/c" has too many steps, and "/a" or "a/" has an empty one, which
    // isPlainName refuses.
    const auto steps = name.split('/');
    return steps.size() <= 2 && std::ranges::all_of(steps, isPlainName) ? directory() + '/' + name : QString();
}

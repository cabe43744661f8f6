/*
 * Maps app paths to files below one root and leaves the reading to Files.
 */
#include "platform/device/Resources.h"

#include "platform/device/Files.h"
#include "platform/device/Storage.h"

#include <QCoreApplication>
#include <QDir>

#include <algorithm>

std::optional<QByteArray> Resources::read(const QString &path) {
    return Files::read(nativePath(path));
}

bool Resources::exists(const QString &path) {
    return Files::exists(nativePath(path));
}

QString Resources::nativePath(const QString &path) {
    static const auto root = QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../share/qorin");
    const auto steps = path.split('/', Qt::SkipEmptyParts);
    // Empty steps are dropped, so "/res//a.xml" becomes "res/a.xml" below the root, while a ".."
    // step is no plain name.
    return std::ranges::all_of(steps, Storage::isPlainName) ? root + '/' + steps.join('/') : QString();
}

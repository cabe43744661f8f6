/*
 * Reads a file whole or not at all: an error midway gives nothing, while an empty file gives an
 * empty array.
 */
#include "platform/device/Files.h"

#include <QFile>
#include <QFileInfo>

bool Files::exists(const QString &path) {
    return QFileInfo(path).isFile();
}

std::optional<QByteArray> Files::read(const QString &path) {
    QFile file(path);
    if (!exists(path) || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    auto bytes = file.readAll();
    if (file.error() != QFile::NoError)
        return std::nullopt;
    return bytes;
}

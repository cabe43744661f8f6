/*
 * Turns the text of a picture list into Picture values, in the order of the file. readPictureList
 * skips blank lines and those that start with #, and hands the others to parsePicture. One line
 * that does not parse ends the reading, so a caller gets the whole list or nothing.
 */
#include "PictureList.h"

#include <QDebug>
#include <QFile>
#include <QRegularExpression>

namespace {

// "/res/a.png 40x30 disc red 20 + emoji x" gives the size 40x30 and two layers: disc with the
// arguments red and 20, then emoji with x. A size that starts with 0 does not match.
std::optional<Picture> parsePicture(const QString &line) {
    static const QRegularExpression kLine(R"(^(/res/\S+\.(?:png|jpg)) ([1-9]\d*)x([1-9]\d*) (.+)$)");
    const auto match = kLine.match(line);
    if (!match.hasMatch())
        return std::nullopt;

    Picture picture{.path = match.captured(1), .size = {match.captured(2).toInt(), match.captured(3).toInt()}};
    for (const QString &layer : match.captured(4).split(" + ")) {
        const QStringList words = layer.split(' ');
        picture.layers.append({.kind = words.first(), .arguments = words.mid(1)});
    }
    return picture;
}

} // namespace

std::optional<QList<Picture>> readPictureList(const QString &fileName) {
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        qCritical().noquote() << fileName + ":" << file.errorString();
        return std::nullopt;
    }

    QList<Picture> pictures;
    for (int number = 1; !file.atEnd(); ++number) {
        // Collapsing white space also removes the line end; the pattern and the splits rely on
        // single spaces.
        const QString line = QString::fromUtf8(file.readLine()).simplified();
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        const auto picture = parsePicture(line);
        if (!picture) {
            qCritical().noquote() << QString("%1:%2: expected a path, a size and layers").arg(fileName).arg(number);
            return std::nullopt;
        }
        pictures.append(*picture);
    }
    return pictures;
}

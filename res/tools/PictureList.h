// Reads res/pictures.txt: a line for each picture, with its path, its size and the layers that it is painted from.
#pragma once

#include <QList>
#include <QSize>
#include <QStringList>

#include <optional>

struct Layer {
    QString kind;
    QStringList arguments;
};

struct Picture {
    QString path;
    QSize size;
    QList<Layer> layers; // bottom first
};

// Reports the first line that it cannot read, and then gives nothing.
[[nodiscard]] std::optional<QList<Picture>> readPictureList(const QString &fileName);

// Zip archives, held whole in memory: the papers' packages of question clips. Entry names are keys, never paths.
#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>

#include <optional>

namespace Zip {

using Entries = QMap<QString, QByteArray>;

inline constexpr qsizetype kMaxUnpackedSize = 256 << 20;

// The files of an archive. Gives nothing when any is damaged, or when together they hold more than `maxSize` bytes.
[[nodiscard]] std::optional<Entries> read(const QByteArray &archive, qsizetype maxSize = kMaxUnpackedSize);
[[nodiscard]] QByteArray write(const Entries &entries);

} // namespace Zip

// The chat's faces. A face travels as its code, in a text message like any other.
#pragma once

#include <QList>
#include <QString>

namespace Faces {

struct Face {
    QString txt; // the code, such as "[开心]"
    QString path;
};

// In the order of the picker.
[[nodiscard]] const QList<Face> &all();
// The picture for a text that is exactly one code; empty for every other text.
[[nodiscard]] QString pathOf(const QString &text);

} // namespace Faces

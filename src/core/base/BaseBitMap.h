// Picture nodes for the app's shipped pictures.
#pragma once

#include "platform/display/Picture.h"

namespace BaseBitMap {

// Carries the answers of `getBitMapByLoad`: the type is the path, the payload {bmp: QImage}.
extern EventDispatcher Dis;

// A new node over a preloaded picture, stretched with the layers like a background; empty for an unknown path.
[[nodiscard]] Ref<Picture> getBitMap(const QString &path);
// The same, counter-scaled: what icons and illustrations want.
[[nodiscard]] Ref<Picture> icon(const QString &path, Qt::Alignment anchor = Qt::AlignCenter);

// Loads a shipped picture that is not preloaded. Listen on `Dis` first: a missing file is answered at once. Such a
// file, or a broken one, gives the default cover.
void getBitMapByLoad(const QString &path);
[[nodiscard]] QString getSubjectImgPathById(int subjectId);

} // namespace BaseBitMap

// The picture cache. The splash screen fills it; from then on every node that shows a shipped picture shares its
// pixels.
#pragma once

#include "platform/events/EventDispatcher.h"

#include <QImage>

namespace BitMapDataManager {

// After the preload, and after each `loaderImgByPath` that succeeded.
inline constexpr auto COMPLATE = "complate";
extern EventDispatcher Dis;

// Loads the shipped pictures, the given ones, and the downloaded adverts (as "/adDir/" + file name).
void Init(const QStringList &extraPaths = {});
// A null image when the path is not cached.
[[nodiscard]] QImage getBitMapData(const QString &path);

// Adds a downloaded advert, given by its path in or to the storage folder "adDir". `done` hears whether it decoded.
void loaderImgByPath(const QString &path, Callback<bool> done = {});
// Fetches an answer picture by its file name; it is not cached. Exactly one of the callbacks runs.
void loadImage(const QString &url, Callback<QImage> loadComplete, Callback<> error = {});

} // namespace BitMapDataManager

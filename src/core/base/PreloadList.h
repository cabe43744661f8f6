// The shipped pictures that the splash screen decodes into the picture cache. res/pictures.txt says how each is drawn.
#pragma once

#include <QStringList>

[[nodiscard]] QStringList shippedPreloadList();

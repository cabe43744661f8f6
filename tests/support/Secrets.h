// The search for secrets that the app has left lying about.
#pragma once

#include "standin/school/School.h"

// A line for each password, pay password or session token of the school that stands in a logged message or in a file
// of the storage directory. The sample accounts' first passwords count even after they have been changed.
[[nodiscard]] QStringList leakedSecrets(const standin::School &school, const QStringList &log);

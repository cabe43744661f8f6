// The pictures of the sample school's adverts, drawn when they are asked for.
#pragma once

#include "standin/school/School.h"

namespace standin {

// Numbered from 1, as JPEG; empty when there is no such poster.
[[nodiscard]] QByteArray poster(const School &school, int number);

} // namespace standin

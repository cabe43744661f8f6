// The pictures of the sample school, drawn when they are asked for.
#pragma once

#include "standin/school/School.h"

#include <QImage>

namespace standin {

// The uploaded picture, else the drawn one as PNG; empty when the person has neither.
[[nodiscard]] QByteArray headPicture(const Person &person);
// A photo of working on ruled paper, as JPEG.
[[nodiscard]] QByteArray answerSheetPicture();
// `format` is "PNG" or "JPEG".
[[nodiscard]] QByteArray encodePicture(const QImage &picture, const char *format);

} // namespace standin

// Gets a picture from the student, upright and at its full size. A cancel or a failure is told in a toast.
#pragma once

#include "platform/device/Photos.h"
#include "platform/display/Node.h"

namespace PhotoSource {

// Whether a picture that comes keeps the screen awake again, where the camera or the library may have let it lapse.
enum class Wake { Again, AsItIs };

// Opens the camera or the library. One of the callbacks runs later.
void request(Photos::Source source, const Callback<const QImage &> &onPicture, const Callback<> &onNothing = {},
             Wake wake = Wake::Again);

// Lets the student choose between the two on a sheet, which closes with the outcome.
void openMenu(Node &screen, const Callback<const QImage &> &onPicture);

} // namespace PhotoSource

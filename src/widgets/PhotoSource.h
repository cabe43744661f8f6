// Gets a picture from the student, upright and at its full size. A cancel or a failure is told in a toast; a picture
// that cannot be decoded is dropped without a word.
#pragma once

#include "platform/device/Photos.h"
#include "platform/display/Node.h"

namespace PhotoSource {

// Whether a picture that comes keeps the screen awake again, where the camera or the library may have let it lapse.
enum class Wake { Again, AsItIs };

// Opens the camera or the library. One of the callbacks runs later: `onUndecodable`, when it is set, for a picture
// that cannot be decoded, and otherwise `onNothing` for it as for a cancel or a failure.
void request(Photos::Source source, const Callback<const QImage &> &onPicture, const Callback<> &onNothing = {},
             const Callback<> &onUndecodable = {}, Wake wake = Wake::Again);

// Lets the student choose between the two on a sheet, which closes with the outcome.
void openMenu(Node &screen, const Callback<const QImage &> &onPicture);

} // namespace PhotoSource

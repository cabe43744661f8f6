// One picture from the camera or the photo library.
//
//     Photos::request(Photos::Source::Camera, {this, &Screen::onPhoto});
#pragma once

#include "platform/events/Owner.h"

#include <QImage>

namespace Photos {

enum class Source { Camera, Library };
enum class Outcome {
    Chosen,
    Cancelled,
    Failed,     // the camera or the library could not give anything
    Undecodable // something was taken or picked, but it holds no picture
};

struct Result {
    Outcome outcome = Outcome::Failed;
    QImage picture; // upright and at its full size, when one was chosen
};

// Opens the camera or the library and answers later on the loop. A missing camera, or a file that cannot be read, is
// a failure.
void request(Source source, const Callback<const Result &> &done);

// Puts a test's twin in the place of both sources; an empty function brings them back.
void setTwin(std::function<Result(Source)> twin);

} // namespace Photos

// What the camera module offers: a window that takes one photo.
#pragma once

#include <QImage>

#include <functional>
#include <optional>

class QWidget;

namespace Camera {

// Called once: with the photo, with a null picture when the camera failed, or with nothing when the user cancelled.
using Done = std::function<void(std::optional<QImage>)>;
using TakePhoto = void(QWidget *window, const Done &done);

} // namespace Camera

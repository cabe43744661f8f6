// Makes an SVG from outside safe to render. Qt SVG opens any file that a drawing names and follows references without
// bound, so it is only ever given the copy written here, which holds nothing that was not checked.
#pragma once

#include <QByteArray>

#include <optional>

// The still drawing alone: no scripts, animations or font names. Nothing when the drawing is malformed, declares
// entities, refers to anything but its own elements and embedded PNG or JPEG pictures, or would cost too much to draw.
[[nodiscard]] std::optional<QByteArray> safeSvg(const QByteArray &source);

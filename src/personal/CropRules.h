// The geometry of cropping a head picture. Positions are measured from the centre of the crop window.
#pragma once

#include <QImage>
#include <QRectF>

namespace CropRules {

inline constexpr QSize kArea{1080, 1769};
inline constexpr QRectF kWindow{-400, -400, 800, 800};

// The photo fitted into the area, on black. One that is wider than high is turned a quarter clockwise.
[[nodiscard]] QImage workingCopy(const QImage &photo);

// The zoom after a step of a pinch; a step that would take either axis past a limit, in the way it goes, changes
// nothing. The limits hold for the factors that the picture is drawn at: its zoom times the counter-scale.
[[nodiscard]] qreal zoomed(qreal zoom, qreal step, QSizeF counterScale = {1, 1});

// Which gap is closed when a picture too small for the window leaves one on both sides.
enum class Prefer { TopLeft, BottomRight };

// How far the picture must move to cover the window again.
[[nodiscard]] QPointF correction(const QRectF &picture, Prefer prefer);

// What lies in the window while the picture is shown there, as a head picture of 200 by 200 pixels.
[[nodiscard]] QImage cut(const QImage &picture, const QRectF &shownAt);

} // namespace CropRules

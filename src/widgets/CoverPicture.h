// A subject's book cover, which shows nothing until the picture has been loaded. It fills its box undistorted on every
// screen, cropped where the shapes differ; or it is shown whole and counter-scaled, at the box's left and centred in
// its height, as a list's rows show it; or it is drawn over the whole box and stretched with the screen, as a grid cell
// shows it.
#pragma once

#include "platform/display/Picture.h"

enum class CoverFit { Fill, Whole, Stretch };

class CoverPicture : public Node {
public:
    // The subject's cover has come to show; inside `setSubject` when it is known already.
    static constexpr auto LOADED = "loaded";
    static constexpr QSizeF kShippedSize{320, 220};

    explicit CoverPicture(QSizeF size = kShippedSize, CoverFit fit = CoverFit::Fill);

    // May be called again, as a recycled row does: the former subject's cover then never shows.
    void setSubject(int subjectId);
    // A cover loaded before, or a null one for none; either way nothing more is awaited.
    void show(const QImage &image);

    // Null until the cover has been loaded.
    [[nodiscard]] const QImage &image() const { return _picture->image(); }

private:
    void onLoaded(const ParamEvent &event);
    void showLoaded();
    void fillBox();

    QRectF _box;
    CoverFit _fit;
    Ref<Picture> _picture;
    QString _path;
};

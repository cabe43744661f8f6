/*
 * Shows a subject's cover from a cache shared by all covers, or waits for the loader's event,
 * whose type is the path. Each new image is fitted to the box by fillBox, which runs again when
 * the node joins the stage, because the fit depends on the screen's scaling.
 */
#include "widgets/CoverPicture.h"

#include "core/base/BaseBitMap.h"
#include "core/base/CommDisplay.h"

#include <QHash>

namespace {

// By path. There are only a dozen, and a row that is bound anew must not flash empty.
QHash<QString, QImage> loadedCovers;

} // namespace

CoverPicture::CoverPicture(QSizeF size, CoverFit fit) : _box({}, size), _fit(fit) {
    graphics().hitRect(_box); // its place, with nothing drawn until the cover comes
    const auto frame = add();
    if (_fit == CoverFit::Fill)
        frame->setClipRect(_box);
    _picture = frame->add<Picture>();
    setTouchable(false);
    on(AddedToStage, this, &CoverPicture::fillBox);
}

void CoverPicture::setSubject(int subjectId) {
    // Must come before _path changes, as the old path is what the listener is registered under.
    BaseBitMap::Dis.off(_path, this);
    _path = BaseBitMap::getSubjectImgPathById(subjectId);
    if (loadedCovers.contains(_path))
        return showLoaded();
    // A reused row would otherwise show its former subject until the new cover arrives.
    _picture->setImage({});
    // Listens before it asks, so an answer that comes at once is not missed.
    BaseBitMap::Dis.once(_path, this, &CoverPicture::onLoaded);
    BaseBitMap::getBitMapByLoad(_path);
}

void CoverPicture::show(const QImage &image) {
    BaseBitMap::Dis.off(_path, this);
    _path.clear();
    _picture->setImage(image);
    fillBox();
}

void CoverPicture::onLoaded(const ParamEvent &event) {
    loadedCovers.insert(event.type(), event._data["bmp"].as<QImage>());
    if (event.type() == _path)
        showLoaded();
}

void CoverPicture::showLoaded() {
    _picture->setImage(loadedCovers.value(_path));
    fillBox();
    dispatch(LOADED);
}

void CoverPicture::fillBox() {
    if (_fit == CoverFit::Whole) {
        Comm::scaleToSmallSize(_picture)->centreY(_box.height());
        return;
    }
    if (_fit == CoverFit::Stretch) {
        // Without an image there is nothing to stretch; the size is set when one arrives.
        if (!image().isNull())
            _picture->setSize(_box.width(), _box.height());
        return;
    }
    const auto toScreen = globalTransform();
    const auto onScreen = toScreen.mapRect(_box).size();
    // An empty area on screen can mean a scale of zero, by which the size below would be divided.
    if (image().isNull() || onScreen.isEmpty())
        return;
    // Covers the box as seen on screen, then converts back to local units. A box of 320 × 220 on a
    // screen scaled by 2 across and 1 down appears as 640 × 220; a cover of 320 × 220 grows to 640
    // × 440 there, so it is set to 320 × 440 and loses 110 at the top and at the bottom.
    const auto covering = QSizeF(image().size()).scaled(onScreen, Qt::KeepAspectRatioByExpanding);
    _picture->setSize(covering.width() / toScreen.m11(), covering.height() / toScreen.m22());
    _picture->centreY(_box.height()); // the left edge, where the title stands, is never cropped
}

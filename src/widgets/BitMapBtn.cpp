/*
 * Swaps one picture between two images and keeps the choice apart from what is shown: show() only
 * changes the image, while setChose and unChose also record the status. Choice and Toggle act on a
 * click, whereas Press follows the finger through listeners on the stage and never touches the
 * status.
 */
#include "widgets/BitMapBtn.h"

#include "core/base/BaseBitMap.h"
#include "core/base/CommDisplay.h"
#include "platform/display/Stage.h"

BitMapBtn::BitMapBtn(QString basePath, QString clickedPath, QSizeF area, Mode mode, bool autoScaleToSmall)
    : _basePath(std::move(basePath)), _clickedPath(std::move(clickedPath)), _mode(mode),
      _bm(addChild(autoScaleToSmall ? BaseBitMap::getBitMap(_basePath) : BaseBitMap::icon(_basePath))) {
    if (autoScaleToSmall)
        Comm::scaleToSmallSizeWhenShown(*this);
    graphics().hitRect({{}, area});
    _bm->centreIn({{}, area});
    if (mode != Mode::Press) {
        on(PointerEvent::Click, this, &BitMapBtn::onClick);
        return;
    }
    on(PointerEvent::Press, this, &BitMapBtn::onPress);
}

void BitMapBtn::setChose() {
    _status = true;
    show(true);
}

void BitMapBtn::unChose() {
    _status = false;
    show(false);
}

void BitMapBtn::changeImg(QString basePath, QString clickedPath) {
    _basePath = std::move(basePath);
    _clickedPath = std::move(clickedPath);
    show(false);
}

// The base picture comes back at the next release, or as soon as the finger slides off any node at all.
void BitMapBtn::onPress() {
    show(true);
    const auto stopWaiting = [this] {
        stage().off(PointerEvent::Release, this);
        stage().off(PointerEvent::Out, this);
    };
    // Drops what an earlier press may have left, so listeners do not pile up when no release came
    // in between.
    stopWaiting();
    // Listens on the stage, since the finger may be lifted away from the button.
    stage().once(PointerEvent::Release, this, [this, stopWaiting] {
        stopWaiting();
        show(false);
    });
    stage().once(PointerEvent::Out, this, [this, stopWaiting] {
        stopWaiting();
        // The button may have left the stage by then, and there is nothing to restore.
        if (onStage())
            show(false);
    });
}

void BitMapBtn::onClick() {
    if (!_status)
        setChose();
    else if (_mode == Mode::Toggle)
        unChose();
    else
        return;
    // Raised after the switch, so listeners read the new isChosen().
    dispatch(CLICK);
}

void BitMapBtn::show(bool clicked) {
    // Taken before the image changes, so a picture of another size keeps the same middle: one of
    // 40 at 20 gives way to one of 60 at 10.
    const auto place = _bm->bounds();
    _bm->setImage(BaseBitMap::getBitMap(clicked ? _clickedPath : _basePath)->image());
    _bm->centreIn(place);
}

// A button of two pictures, centred in a touch area.
#pragma once

#include "platform/display/Picture.h"

class BitMapBtn : public Node {
public:
    static constexpr auto CLICK = "onClick";

    enum class Mode {
        Choice, // a tap chooses it and raises CLICK; further taps do nothing until `unChose`
        Press,  // the second picture shows while it is pressed; its owner listens for `PointerEvent::Click`
        Toggle, // every tap switches the picture and raises CLICK
    };

    // With `autoScaleToSmall` the whole button, its area with it, is counter-scaled when it is first shown.
    BitMapBtn(QString basePath, QString clickedPath, QSizeF area, Mode mode = Mode::Choice,
              bool autoScaleToSmall = false);

    [[nodiscard]] bool isChosen() const { return _status; }
    // None of these raises an event. New pictures start with the base one and leave the choice as it is.
    virtual void setChose();
    virtual void unChose();
    void changeImg(QString basePath, QString clickedPath);

protected:
    [[nodiscard]] Picture &picture() const { return *_bm; }

private:
    void onPress();
    void onClick();
    void show(bool clicked);

    QString _basePath;
    QString _clickedPath;
    Mode _mode;
    Ref<Picture> _bm;
    bool _status = false;
};

// A photo behind a fixed square window. One finger moves it and a pinch zooms it; either way it slides back until it
// covers the window.
#pragma once

#include "personal/CropRules.h"
#include "platform/display/InputEvents.h"
#include "platform/display/Picture.h"
#include "platform/events/Timer.h"

class CropArea final : public Node {
public:
    explicit CropArea(const QImage &photo);

    [[nodiscard]] QImage cut() const { return CropRules::cut(_picture->image(), _holder->bounds()); }

private:
    enum class Gesture {
        None,
        Pan,
        Pinch,
        SpentPinch, // it has uncovered the window, and its further steps are ignored
    };

    void addWindow();
    void onPress();
    void onMove();
    void onPinch(const PinchEvent &event);
    void endGesture();
    // False when the window is covered as it is.
    bool coverWindow(CropRules::Prefer prefer);

    Ref<Node> _scene;  // its origin is the window's centre
    Ref<Node> _holder; // its origin is the picture's centre
    Ref<Picture> _picture;
    Gesture _gesture = Gesture::None;
    QPointF _grip;
    Timer _wheelRest; // a wheel has no finger to lift, so its pinch ends with a pause
};

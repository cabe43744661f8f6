// What the finger and the keyboard send to the display tree. All of these bubble up to the stage.
#pragma once

#include "platform/events/Event.h"

#include <QPointF>

class PointerEvent : public Event {
public:
    static constexpr auto Press = "press";
    static constexpr auto Move = "move"; // only while pressed
    static constexpr auto Release = "release";
    static constexpr auto Click = "click"; // after a release on the node that was pressed
    static constexpr auto DoubleTap = "doubleTap";
    static constexpr auto Out = "out"; // the finger has slid off the node

    PointerEvent(QString type, QPointF at) : Event(std::move(type), true), position(at) {}

    QPointF position; // screen pixels
};

class PinchEvent : public Event {
public:
    static constexpr auto Pinch = "pinch";

    PinchEvent(QPointF at, qreal by) : Event(Pinch, true), centre(at), scale(by) {}

    QPointF centre; // screen pixels
    qreal scale;    // the factor since the previous event
};

class KeyEvent : public Event {
public:
    static constexpr auto Down = "keyDown";
    static constexpr int Enter = 13;
    static constexpr int Back = Qt::Key_Back; // the app exits unless a listener consumes it

    explicit KeyEvent(int key) : Event(Down, true), code(key) {}

    int code;
};

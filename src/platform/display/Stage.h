// The root of the display tree and the window that shows it. Its coordinates are screen pixels. It routes the finger
// and the keys to the nodes, holds the keyboard focus, and repaints only what has changed.
#pragma once

#include "platform/display/Node.h"

#include <QImage>
#include <QPointer>

class InputField;
class QWidget;
class StageWindow;

class Stage final : public Node {
public:
    static constexpr auto Activate = "activate";
    static constexpr auto Deactivate = "deactivate";
    static constexpr auto Render = "render";
    // They follow the focus. Where the keyboard is a real one, `softKeyboardRect` stays empty.
    static constexpr auto SoftKeyboardOpen = "softKeyboardOpen";
    static constexpr auto SoftKeyboardClose = "softKeyboardClose";

    [[nodiscard]] static Stage &instance();

    [[nodiscard]] QSize size() const { return _size; }
    void resize(QSize size);
    void show(const QString &title, const QImage &icon = {});
    [[nodiscard]] QWidget *window();
    // The factors, at most 1, that even out the app's stretch for the nodes that keep their aspect.
    [[nodiscard]] QSizeF aspectCorrection() const { return _aspectCorrection; }
    void setAspectCorrection(QSizeF factors);

    [[nodiscard]] QPointF pointerPosition() const { return _pointer; }
    [[nodiscard]] bool isPointerDown() const { return _pointerDown; }
    // The node that a press there would reach; the stage itself when there is none.
    [[nodiscard]] Node *targetAt(QPointF position);

    [[nodiscard]] InputField *focus() const { return _focus.get(); }
    // Null clears the focus. A field that is off the stage, hidden or not editable can neither take nor keep it.
    void setFocus(InputField *field);
    [[nodiscard]] QRectF softKeyboardRect() const;

    // Asks for one `Render` notice before the next paint.
    void requestRender();
    // What the window shows, and how many times it has been painted.
    [[nodiscard]] QImage grab();
    [[nodiscard]] int paintCount() const { return _paintCount; }

private:
    friend class Node;
    friend class StageWindow;

    Stage();

    void repaint(const QRect &area);
    void paintArea(QPainter &painter, const QRect &area);
    void dropFocusIfGone();

    void press(QPointF position);
    void move(QPointF position);
    void release(QPointF position, bool isSecondTap);
    void pinch(QPointF centre, qreal scale);
    // False when a listener consumed the key.
    [[nodiscard]] bool keyDown(int code);

    QSize _size;
    QSizeF _aspectCorrection{1, 1};
    QPointer<QWidget> _window;
    QPointF _pointer;
    bool _pointerDown = false;
    std::weak_ptr<Node> _pressed;
    std::weak_ptr<Node> _touched;
    Ref<InputField> _focus;
    bool _renderRequested = false;
    int _paintCount = 0;
};

[[nodiscard]] inline Stage &stage() {
    return Stage::instance();
}

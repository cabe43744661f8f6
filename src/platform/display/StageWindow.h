// The desktop's stand-in for the glass of a phone: the mouse is the finger, Ctrl with the wheel is the pinch, and
// Escape is the back key. Touch screens and input methods work as they are.
#pragma once

#include <QWidget>

class QTouchEvent;
class Stage;

class StageWindow final : public QWidget {
public:
    explicit StageWindow(Stage &stage);

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    [[nodiscard]] QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

private:
    void touch(const QTouchEvent &event);
    void press(QPointF position, bool isSecondTap);
    void move(QPointF position);
    void release(QPointF position);

    Stage &_stage;
    QPointF _pressPosition;
    bool _dragging = false;
    bool _secondTap = false;
    bool _active = true;
};

/*
 * Translates Qt's mouse, touch, wheel, key and input method events into calls on the stage. Mouse
 * and touch meet in press, move and release, which filter out small slips and carry the second
 * tap; pinches go straight to the stage. Keys are offered to the stage's listeners first and reach
 * the focused field only if none consumed them. Paint events come back to the stage one rectangle
 * at a time.
 */
#include "platform/display/StageWindow.h"

#include "platform/device/Device.h"
#include "platform/display/InputField.h"
#include "platform/display/Stage.h"

#include <QGuiApplication>
#include <QInputMethod>
#include <QPainter>
#include <QtEvents>

#include <cmath>

namespace {

constexpr qreal kSlop = 4; // pixels that a tapping finger may slip before it counts as moving
constexpr qreal kPinchPerNotch = 1.1;
constexpr int kMostPaintRects = 4;

// Return and the keypad's Enter become one code. Keys without a case keep Qt's number.
int keyCode(int key) {
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return KeyEvent::Enter;
    case Qt::Key_Escape: return KeyEvent::Back;
    default: return key;
    }
}

// Backspace does carry a text, but a control character, so it does not count as typing.
bool isTyping(const QKeyEvent &key) {
    return !key.text().isEmpty() && key.text().front().isPrint();
}

} // namespace

StageWindow::StageWindow(Stage &stage) : _stage(stage) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_AcceptTouchEvents);
    setFocusPolicy(Qt::StrongFocus);
    setFocus();

    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        const bool active = state == Qt::ApplicationActive;
        // Qt has several inactive states; passing from one to another sends no second Deactivate.
        if (std::exchange(_active, active) != active)
            _stage.dispatch(active ? Stage::Activate : Stage::Deactivate);
    });
    connect(QGuiApplication::inputMethod(), &QInputMethod::keyboardRectangleChanged, this, [this] {
        // setFocus sends its own SoftKeyboardOpen, perhaps before the keyboard has a size. This
        // one comes with each new rectangle, so listeners can read the room that is left.
        if (!_stage.softKeyboardRect().isEmpty())
            _stage.dispatch(Stage::SoftKeyboardOpen);
        else if (!QGuiApplication::inputMethod()->isVisible()) // the user has put the keyboard away
            _stage.setFocus(nullptr);
    });
}

bool StageWindow::event(QEvent *event) {
    switch (event->type()) {
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    // Handled touches do not come again as mouse events, which would press twice.
    case QEvent::TouchCancel: touch(*static_cast<QTouchEvent *>(event)); return true;
    case QEvent::NativeGesture:
        // The gesture's value is a difference, so 0.05 becomes the factor 1.05.
        if (const auto *gesture = static_cast<QNativeGestureEvent *>(event);
            gesture->gestureType() == Qt::ZoomNativeGesture)
            _stage.pinch(gesture->position(), 1 + gesture->value());
        return true;
    default: return QWidget::event(event);
    }
}

void StageWindow::paintEvent(QPaintEvent *event) {
    ++_stage._paintCount;
    QPainter painter(this);
    // Each rectangle costs a walk through the tree, so a region in many pieces is painted as its
    // bounding rectangle.
    const auto region = event->region().rectCount() > kMostPaintRects ? QRegion(event->rect()) : event->region();
    for (const auto &area : region)
        _stage.paintArea(painter, area);
}

// The finger.

void StageWindow::mousePressEvent(QMouseEvent *event) {
    // Qt's default double-click handler calls this one, which is how the second press arrives here
    // with its own type.
    if (event->button() == Qt::LeftButton)
        press(event->position(), event->type() == QEvent::MouseButtonDblClick);
}

void StageWindow::mouseMoveEvent(QMouseEvent *event) {
    move(event->position());
}

void StageWindow::mouseReleaseEvent(QMouseEvent *event) {
    if (event->button() == Qt::LeftButton)
        release(event->position());
}

void StageWindow::wheelEvent(QWheelEvent *event) {
    // Qt counts 120 to a wheel notch: one notch up gives 1.1 and one down 1 / 1.1, so the two
    // cancel out.
    if (event->modifiers() & Qt::ControlModifier)
        _stage.pinch(event->position(), std::pow(kPinchPerNotch, event->angleDelta().y() / 120.0));
}

void StageWindow::touch(const QTouchEvent &event) {
    const auto &fingers = event.points();
    if (event.type() == QEvent::TouchCancel) {
        // Just outside the window, so a pressed node that lies within it gets no click.
        release({-1, -1});
    } else if (event.type() == QEvent::TouchBegin) {
        press(fingers.first().position(), false);
    } else if (event.type() == QEvent::TouchEnd) {
        release(fingers.first().position());
    } else if (fingers.size() == 1) {
        // A further finger that has just landed has no earlier position to compare with, so that
        // event is passed over. Later ones send the change since the last event: a span going from
        // 100 to 110 gives 1.1.
        move(fingers.first().position());
    } else if (!event.isBeginEvent()) {
        const QLineF span(fingers[0].position(), fingers[1].position());
        const qreal before = QLineF(fingers[0].lastPosition(), fingers[1].lastPosition()).length();
        if (before > 0)
            _stage.pinch(span.center(), span.length() / before);
    }
}

void StageWindow::press(QPointF position, bool isSecondTap) {
    _pressPosition = position;
    _dragging = false;
    _secondTap = isSecondTap;
    _stage.press(position);
}

void StageWindow::move(QPointF position) {
    // Stays set until the next press, even if the finger returns. A slip of 3 by 2 pixels is 3.6
    // and still a tap; 3 by 3 is 4.2 and a move.
    _dragging |= QLineF(_pressPosition, position).length() > kSlop;
    if (_dragging && _stage.isPointerDown())
        _stage.move(position);
}

void StageWindow::release(QPointF position) {
    if (_stage.isPointerDown())
        _stage.release(position, _secondTap && !_dragging);
}

// The keyboard.

void StageWindow::keyPressEvent(QKeyEvent *event) {
    const int code = keyCode(event->key());
    // Copied before the listeners run, as they may move the focus. The key then goes to this field
    // only if it still has the focus, and never to the one that has just gained it.
    const auto field = _stage._focus;
    if (field && field->isComposing() && !isTyping(*event))
        return; // the key belongs to the input method
    if (!_stage.keyDown(code))
        return;
    // An unconsumed back key leaves the app, even while a field has the focus.
    if (code == KeyEvent::Back)
        Device::exit();
    else if (field && field->hasFocus())
        field->handleKey(*event);
}

void StageWindow::inputMethodEvent(QInputMethodEvent *event) {
    if (const auto field = _stage._focus)
        field->handleComposition(*event);
}

QVariant StageWindow::inputMethodQuery(Qt::InputMethodQuery query) const {
    return _stage._focus ? _stage._focus->inputMethodQuery(query) : QWidget::inputMethodQuery(query);
}

/*
 * Turns the window's finger and key input into events on nodes, and the nodes' changes into
 * repaints. A press remembers its target, a move tells the last touched node when the finger has
 * left it, and a release clicks only if it ends on the pressed node. Listeners may change the tree
 * during any dispatch, so targets are looked up again afterwards and held by strong references
 * while in use. The window is made on first use.
 */
#include "platform/display/Stage.h"

#include "platform/display/InputField.h"
#include "platform/display/StageWindow.h"
#include "platform/events/Async.h"

#include <QGuiApplication>
#include <QIcon>
#include <QInputMethod>
#include <QPainter>

Stage &Stage::instance() {
    static auto *const stage = new Ref<Stage>(new Stage); // outlives every static node
    return **stage;
}

Stage::Stage() {
    _onStage = true;
}

void Stage::resize(QSize size) {
    _size = size;
    window()->setFixedSize(size);
    window()->update();
}

void Stage::show(const QString &title, const QImage &icon) {
    window()->setWindowTitle(title);
    window()->setWindowIcon(QPixmap::fromImage(icon));
    window()->show();
}

QWidget *Stage::window() {
    if (!_window) {
        _window = new StageWindow(*this);
        // The stage is never destroyed, but a widget must go before the application object does,
        // so a post routine deletes the window. The QPointer is null if it is already gone.
        qAddPostRoutine([] { delete instance()._window.data(); });
    }
    return _window;
}

void Stage::setAspectCorrection(QSizeF factors) {
    _aspectCorrection = factors;
    repaint(QRect({}, _size));
}

// Painting.

void Stage::requestRender() {
    // Requests made before the notice runs share it. The flag drops before the dispatch, so a
    // listener that asks again during Render gets another notice.
    if (std::exchange(_renderRequested, true))
        return;
    post({this, [this] { // posted events come before the window's repaint, which has a lower priority
              _renderRequested = false;
              dispatch(Render);
          }});
}

QImage Stage::grab() {
    return window()->grab().toImage();
}

void Stage::repaint(const QRect &area) {
    // Tests the member instead of calling window(), so that changes to the tree do not create the
    // window.
    if (_window)
        _window->update(area);
}

void Stage::paintArea(QPainter &painter, const QRect &area) {
    painter.save();
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter.setClipRect(area);
    // The window has Qt leave its background unpainted, so whatever the nodes do not cover would
    // show old pixels.
    if (!covers(area))
        painter.fillRect(area, Qt::white);
    paint(painter, {}, 1, area);
    painter.restore();
}

// The finger.

Node *Stage::targetAt(QPointF position) {
    auto *const hit = hitTest(position, false);
    return hit ? hit : this;
}

void Stage::press(QPointF position) {
    _pointer = position;
    _pointerDown = true;
    const auto target = targetAt(position)->ref();
    _pressed = _touched = target;

    // The flag may sit on the target or on any ancestor. Pressing an editable field moves the
    // focus regardless.
    bool keepsFocus = false;
    for (const auto *node = target.get(); node; node = node->parent())
        keepsFocus |= node->_keepsFocus;
    auto *const field = dynamic_cast<InputField *>(target.get());
    if (field && field->isEditable())
        setFocus(field);
    else if (!keepsFocus)
        setFocus(nullptr);
    target->dispatch(PointerEvent(PointerEvent::Press, position));
}

void Stage::move(QPointF position) {
    _pointer = position;
    if (const auto left = _touched.lock(); left && left.get() != targetAt(position))
        left->dispatch(PointerEvent(PointerEvent::Out, position));
    // Looked up anew, as Out listeners may have changed what lies here.
    const auto target = targetAt(position)->ref();
    _touched = target;
    target->dispatch(PointerEvent(PointerEvent::Move, position));
}

void Stage::release(QPointF position, bool isSecondTap) {
    _pointer = position;
    _pointerDown = false;
    // Emptied before the dispatch, while the local reference keeps the node alive through its own
    // Release and Click.
    const auto pressed = std::exchange(_pressed, {}).lock();
    targetAt(position)->dispatch(PointerEvent(PointerEvent::Release, position));
    // targetAt gives the stage where nothing is hit, never null, so an empty press, as after a
    // pinch, always returns here.
    if (pressed.get() != targetAt(position))
        return;
    pressed->dispatch(PointerEvent(PointerEvent::Click, position));
    if (isSecondTap)
        pressed->dispatch(PointerEvent(PointerEvent::DoubleTap, position));
}

void Stage::pinch(QPointF centre, qreal scale) {
    _pressed.reset(); // fingers that have pinched do not click
    targetAt(centre)->dispatch(PinchEvent(centre, scale));
}

// The keyboard.

bool Stage::keyDown(int code) {
    KeyEvent event(code);
    (_focus ? static_cast<Node *>(_focus.get()) : this)->dispatch(event);
    return !event.isConsumed();
}

void Stage::setFocus(InputField *field) {
    if (field == _focus.get() || (field && !field->canHaveFocus()))
        return;
    const auto wanted = field ? std::static_pointer_cast<InputField>(field->ref()) : nullptr;
    auto *const keyboard = QGuiApplication::inputMethod();
    // Text still being composed goes to the field that holds the focus, so this must come before
    // the exchange.
    keyboard->commit();
    // Cleared before the listeners run, so a nested setFocus finds no focus and can set its own,
    // which the check below then respects.
    const auto former = std::exchange(_focus, nullptr);
    if (former)
        former->focusChanged(false);
    if (wanted && wanted->canHaveFocus() && !_focus) { // a focus-out listener may have decided otherwise
        _focus = wanted;
        wanted->focusChanged(true);
    }

    window()->setAttribute(Qt::WA_InputMethodEnabled, _focus != nullptr);
    keyboard->setVisible(_focus != nullptr);
    // Told only on a change between some focus and none; going from one field to another sends
    // neither.
    if (!former != !_focus)
        dispatch(_focus ? SoftKeyboardOpen : SoftKeyboardClose);
}

void Stage::dropFocusIfGone() {
    if (_focus && !_focus->canHaveFocus())
        setFocus(nullptr);
}

QRectF Stage::softKeyboardRect() const {
    return QGuiApplication::inputMethod()->keyboardRectangle();
}

/*
 * Runs the strip at the bottom of the classroom, which either shows the newest message or lets the
 * student write. The state of _messageBtn decides between the two, and showMode makes the bars
 * follow it. Texts, faces and pictures leave through send, which raises SEND_MSG and returns to
 * reading. The drawer, the history and the slide share the strip, so opening or hiding one closes
 * others that would be in its way.
 */
#include "classroom/chat/IMPanel.h"

#include "classroom/chat/ChatService.h"
#include "classroom/chat/FacePicker.h"
#include "classroom/chat/IMMessageData.h"
#include "classroom/chat/IMMessageList.h"
#include "core/base/CommDisplay.h"
#include "core/base/LanguageManager.h"
#include "core/base/qorin.h"
#include "exams/ClassData.h"
#include "platform/display/Stage.h"
#include "platform/media/Images.h"
#include "widgets/BitMapCenterWithTxtBtn.h"
#include "widgets/PhotoSource.h"

namespace {

constexpr qreal kTop = 690;
// The strip is 1080 - 690 = 390 high, and kHiddenX puts it a full 1920 to the right.
constexpr QRectF kArea{0, 0, 1920, 1080 - kTop};
constexpr qreal kHiddenX = kArea.width();
constexpr auto kSlide = 300ms;

constexpr qreal kRowY = 232;
constexpr qreal kHandX = 100;
constexpr qreal kMessageX = 246;
constexpr QSizeF kButtonSize{147, 128};
constexpr qreal kBarX = 433;
constexpr qreal kOneMessageWidth = 1033;

// The field's top lies this far down the panel, and is kept this many pixels above the keyboard.
constexpr qreal kFieldY = 270;
constexpr qreal kKeyboardGap = 80;

constexpr qreal kFacePickerY = -50;
constexpr qreal kPicturePanelY = 50;
constexpr qreal kPicturePanelHeight = 198;
constexpr QPointF kCameraPosition{240, 50};
constexpr QPointF kLibraryPosition{640, 50};
constexpr QSizeF kSourceButtonSize{318, 98};
constexpr int kJpegQuality = 40;
constexpr auto kIosTurnDelay = 2s;

} // namespace

// Gives nothing while no keyboard is up, or while the stage does not have its landscape height, as
// in the middle of a turn. On a stage 1080 high, a keyboard of 500 puts the field's top at 1080 -
// 500 - 80 = 500.
std::optional<qreal> IMPanel::fieldTopAboveKeyboard(const QRectF &keyboard, qreal stageHeight, qreal landscapeHeight) {
    if (keyboard.isEmpty() || stageHeight != landscapeHeight)
        return std::nullopt;
    return stageHeight - keyboard.height() - kKeyboardGap;
}

IMPanel::IMPanel() {
    setY(kTop);
    addButtons();
    addBars();
    // Needs the buttons and both bars, so it has to follow the two calls above.
    showMode();
    stage().on(Stage::SoftKeyboardOpen, this, &IMPanel::riseAboveKeyboard);
}

void IMPanel::addButtons() {
    _buttons = addAt({0, kRowY});
    _handBtn = _buttons->addAt<BitMapCenterBtn>({kHandX, 0}, "/res/global/im_raisehands.png",
                                                "/res/global/im_raisehands_white.png", kButtonSize, Segment::Left);
    _handBtn->setName("raiseHand");
    _handBtn->on(PointerEvent::Click, this, [this] { ChatService::sendHand(_handBtn->status()); });

    _messageBtn = _buttons->addAt<BitMapCenterBtn>({kMessageX, 0}, "/res/global/im_message.png",
                                                   "/res/global/im_message_white.png", kButtonSize, Segment::Right);
    _messageBtn->setName("message");
    _messageBtn->setKeepsFocus(true); // or its press would send and leave input mode, and its release enter it again
    _messageBtn->on(PointerEvent::Click, this, [this] {
        closeHistory();
        showMode();
    });
}

void IMPanel::addBars() {
    _drawerPlace = addAt({kBarX, 0});
    _messageBar = addAt<ChatBox>({kBarX, kRowY}, ChatBox::kBarHeight);
    _messageBar->addArrow("openHistory", "/res/global/im_arrow_bottom.png", {this, &IMPanel::openHistory});

    _inputBar = addAt<ChatInputBar>({kBarX, kRowY});
    _inputBar->on(ChatInputBar::SEND, this, [this](const Value &text) { send(text, kText); });
    _inputBar->on(ChatInputBar::EDITING_CHANGE, this, &IMPanel::onEditingChange);
    _inputBar->on(ChatInputBar::FACES_CLICK, this, [this] { toggleDrawer(Drawer::Faces); });
    _inputBar->on(ChatInputBar::PICTURES_CLICK, this, [this] { toggleDrawer(Drawer::Pictures); });
}

// Changes only the button. Telling the service is left to the caller, as ClassChat::withdrawHand
// does.
void IMPanel::handDown() {
    _handBtn->setUnChose();
}

// The hand button moves into the place of the hidden message button. Input mode has to be left as
// well, since the button that would end it is gone.
void IMPanel::setNoSendMsg() {
    _messageBtn->setVisible(false);
    _handBtn->setX(kMessageX);
    _inputBar->dropFocus();
    leaveInputMode();
}

// Brings the button back but leaves the panel in reading mode.
void IMPanel::setCanSendMsg() {
    _messageBtn->setVisible(true);
    _handBtn->setX(kHandX);
}

// Writing.

void IMPanel::showMode() {
    const bool isInputMode = _messageBtn->status();
    _messageBar->setVisible(!isInputMode);
    _inputBar->setVisible(isInputMode);
    if (!isInputMode)
        closeDrawer();
}

// Changes the button first, because showMode reads its state.
void IMPanel::leaveInputMode() {
    _messageBtn->setUnChose();
    showMode();
}

void IMPanel::onCloseResizeInputPos() {
    _inputBar->endEditing();
}

void IMPanel::onEditingChange() {
    _buttons->setVisible(!(_inputBar->isEditing() && Comm::isIos()));
    // The keyboard and the drawer are not open together: starting to type closes the faces or the
    // picture buttons.
    if (_inputBar->isEditing())
        return closeDrawer();
    // Undoes riseAboveKeyboard, so the strip comes back down when editing ends by whatever way.
    setY(kTop);
    // The right to chat is checked again here, so a student muted while typing does not stay in
    // input mode.
    if (!ClassData::getIMPower())
        setNoSendMsg();
}

void IMPanel::riseAboveKeyboard() {
    if (!Comm::isIos() || !_inputBar->isEditing())
        return;
    const auto fieldTop =
        fieldTopAboveKeyboard(stage().softKeyboardRect(), stage().size().height(), qorin::GlobalWidth);
    // The keyboard is measured on the stage but y belongs to the parent, hence the conversion.
    // Where the two coincide, a field top of 500 puts the panel at 500 - 270 = 230.
    if (fieldTop)
        setY(parent()->globalToLocal({0, *fieldTop}).y() - kFieldY);
}

// Both the input bar and the picture request end here, so either kind of message closes the
// keyboard and goes back to the newest message.
void IMPanel::send(const Value &message, MessageType type) {
    dispatch(SEND_MSG, Value::record({{"msg", message}, {"type", int(type)}}));
    _inputBar->endEditing();
    leaveInputMode();
}

// Faces and pictures.

void IMPanel::toggleDrawer(Drawer drawer) {
    // Has to be read before closeDrawer, which resets _drawer. A second tap on the same button
    // thus closes the drawer, and a tap on the other one swaps its content.
    const bool wasOpen = _drawer == drawer;
    closeDrawer();
    if (wasOpen)
        return;
    _drawer = drawer;
    if (drawer == Drawer::Faces)
        _drawerPlace->addAt<FacePicker>({0, kFacePickerY},
                                        Callback<const QString &>(_inputBar.get(), &ChatInputBar::send));
    else
        _drawerPlace->addChild(makePicturePanel());
}

void IMPanel::closeDrawer() {
    _drawer = Drawer::None;
    _drawerPlace->removeChildren();
}

Ref<Node> IMPanel::makePicturePanel() {
    const auto panel = make<ChatBox>(kPicturePanelHeight);
    panel->setY(kPicturePanelY);
    const auto addButton = [&](QPointF position, const char *picture, const char *textKey, Photos::Source source) {
        // The click handler copies source, since it outlives this call; addButton may capture by
        // reference because it is used only here.
        panel->addAt<BitMapCenterWithTxtBtn>(position, picture, kSourceButtonSize, LanguageManager::getString(textKey))
            ->on(PointerEvent::Click, this, [this, source] { askForPicture(source); });
    };
    addButton(kCameraPosition, "/res/global/im_add_camera.png", "IMPanelTakePhotoBtnTxt", Photos::Source::Camera);
    addButton(kLibraryPosition, "/res/global/im_add_photo.png", "IMPanelChosePhotoBtnTxt", Photos::Source::Library);
    return panel;
}

void IMPanel::askForPicture(Photos::Source source) {
    const auto onPicture = [this](const QImage &picture) {
        restoreLandscape();
        send(Value::bytes(Images::encodeJpeg(picture, kJpegQuality)), kPicture);
    };
    // Both outcomes restore landscape: a picture before it is sent, and a request without one
    // through the second callback.
    PhotoSource::request(source, {this, onPicture}, {this, &IMPanel::restoreLandscape});
}

// The camera and the library run in portrait, and iOS turns once more while they close.
void IMPanel::restoreLandscape() {
    const auto turn = [] { Comm::Rotate(Orientation::Landscape); };
    turn();
    if (Comm::isIos())
        Timer::after(kIosTurnDelay, this, turn);
}

// Reading.

void IMPanel::setOneMessageContents(const ChatRecord &record) {
    // Made with the first message, so the bar holds no empty head before that.
    if (!_oneMessage)
        _oneMessage = _messageBar->add<IMOneMessageBox>(kOneMessageWidth);
    _oneMessage->setData(record);
}

// A closed history needs nothing, as openHistory builds it from the whole store.
void IMPanel::addMessageIntoScroll(const ChatRecord &record) {
    if (_history)
        _history->append(record);
}

void IMPanel::openHistory() {
    _history = addAt<ChatHistory>({kBarX, 0}, IMMessageData::GetData(), Callback<>(this, &IMPanel::closeHistory));
    _history->on(IMMessageList::PIC_CLICK, this, [this](const Value &tap) { dispatch(IMMessageList::PIC_CLICK, tap); });
}

void IMPanel::closeHistory() {
    // _history is null before the node is removed, so a message or a second close that comes
    // during the removal finds no history.
    if (_history)
        std::exchange(_history, nullptr)->removeFromParent();
}

// Sliding.

// Until the panel first slides, the board beneath takes the touches between its parts; from then on the whole strip
// takes them.
void IMPanel::hide() {
    // Clearing first keeps the hit areas of repeated slides from piling up.
    graphics().clear().hitRect(kArea);
    closeDrawer();
    closeHistory();
    // Touches stop at the start of the slide, but visibility ends only after it, or the movement
    // would not be seen.
    setTouchable(false);
    Tween::to(this, kSlide).x(kHiddenX).alpha(0).then(this, [this] {
        setVisible(false);
        dispatch(MOVE_COMPLETE);
    });
}

void IMPanel::show() {
    graphics().clear().hitRect(kArea);
    // Must come before the tween, since hide left the panel invisible. MOVE_COMPLETE is raised
    // after this slide too, as ClassChat waits for it to free the arrow.
    setVisible(true);
    setTouchable(true);
    Tween::to(this, kSlide).x(0).alpha(1).then(this, [this] { dispatch(MOVE_COMPLETE); });
}

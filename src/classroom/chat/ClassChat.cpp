/*
 * Wires the chat's parts together and keeps next to no state itself. A frame from the socket goes
 * into IMMessageData, whose DATA_CHANGE brings the newest record back here and on to the panel's
 * bar and open history. What the student writes goes the other way: the panel raises SEND_MSG,
 * ChatService sends it, and the student's own copy returns through the same DATA_CHANGE.
 */
#include "classroom/chat/ClassChat.h"

#include "classroom/chat/ChatService.h"
#include "classroom/chat/IMImgView.h"
#include "classroom/chat/IMMessageData.h"
#include "classroom/chat/IMMessageList.h"
#include "classroom/chat/IMPanel.h"
#include "core/base/LanguageManager.h"
#include "core/net/SocketManager.h"
#include "core/shell/ViewManager.h"
#include "exams/ClassData.h"
#include "platform/device/Device.h"
#include "platform/display/Stage.h"
#include "widgets/BitMapBtn.h"
#include "widgets/PopMessageManager.h"

namespace {

constexpr QRectF kArrow{1760, 915, 130, 130};
constexpr auto kRight = "/res/global/im_arrow_right.png";
constexpr auto kRightPressed = "/res/global/im_arrow_right_pressed.png";
constexpr auto kLeft = "/res/global/im_arrow_left.png";
constexpr auto kLeftPressed = "/res/global/im_arrow_left_pressed.png";

} // namespace

ClassChat::ClassChat()
    : _panel(add<IMPanel>()),
      _arrow(addAt<BitMapBtn>(kArrow.topLeft(), kRight, kRightPressed, kArrow.size(), BitMapBtn::Mode::Press)) {
    _arrow->setName("chatArrow");
    _arrow->on(PointerEvent::Click, this, &ClassChat::slidePanel);
    _panel->on(IMPanel::MOVE_COMPLETE, this, &ClassChat::showArrow);
    _panel->on(IMPanel::SEND_MSG, this, &ClassChat::onSend);
    _panel->on(IMMessageList::PIC_CLICK, this, [](const Value &tap) { ViewManager::AddView(IMImgView::ModName, tap); });

    SocketManager::Dis.on(SocketConfig::LESSON_GET_IM_MESSAGE_PDU_BACK, this, &IMMessageData::AddData);
    IMMessageData::Dis.on(IMMessageData::DATA_CHANGE, this, &ClassChat::onNewMessage);
    ClassData::Dis.on(ClassData::IM_POWER_CHANGE, this, &ClassChat::onRightChange);
    stage().on(Stage::Deactivate, this, [this] { _panel->onCloseResizeInputPos(); });

    // The store survives a return to the same lesson, so the bar may have a message to show before
    // a new one arrives. The history needs no such start, as it reads the store when it opens.
    if (const auto latest = IMMessageData::GetNewData())
        _panel->setOneMessageContents(*latest);
    if (!ClassData::getIMPower())
        onRightChange(); // which tells a muted student so, not that chatting is allowed
}

void ClassChat::handDown() {
    _panel->handDown();
}

void ClassChat::withdrawHand() {
    handDown();
    ChatService::sendHand(false);
}

// "msg" holds text for kText and JPEG bytes otherwise, so a new message type needs its own branch
// here.
void ClassChat::onSend(const Value &message) {
    if (message["type"] == int(IMPanel::kText))
        ChatService::sendText(message["msg"].toText(), _page);
    else
        ChatService::sendPicture(message["msg"].toBytes(), _page);
}

void ClassChat::onNewMessage() {
    Device::setKeepAwake(true);
    // Not checked for empty, because the store appends the record before it dispatches
    // DATA_CHANGE.
    const auto record = *IMMessageData::GetNewData();
    _panel->setOneMessageContents(record);
    _panel->addMessageIntoScroll(record);
}

void ClassChat::onRightChange() {
    const bool mayChat = ClassData::getIMPower();
    PopMessageManager::addMessage(LanguageManager::getString(mayChat ? "IMHasIMPowerTxt" : "IMNoIMPowerTxt"));
    if (mayChat)
        _panel->setCanSendMsg();
    else
        _panel->setNoSendMsg();
}

// The arrow points the new way at once, and takes taps again when the panel has arrived.
void ClassChat::slidePanel() {
    // The panel stays visible until its slide out ends, so a tap halfway would read it as open and
    // hide it again. MOVE_COMPLETE gives the arrow back.
    _arrow->setTouchable(false);
    if (_panel->isVisible()) {
        _panel->hide();
        _arrow->changeImg(kLeft, kLeftPressed);
    } else {
        _panel->show();
        _arrow->changeImg(kRight, kRightPressed);
    }
}

void ClassChat::showArrow() {
    _arrow->setTouchable(true);
}

/*
 * Puts a head and a label on the bar, both centred on its height, and refills them for each record
 * given to setData.
 */
#include "classroom/chat/IMOneMessageBox.h"

#include "classroom/chat/ChatBox.h"

namespace {

constexpr qreal kHeadX = 32;
constexpr qreal kHeadSide = 70;
constexpr qreal kHeadCorner = 60; // a rounding of radius 30
constexpr qreal kLabelX = 134;
constexpr qreal kLabelInset = 94;
constexpr int kCutCharacters = 3;

} // namespace

IMOneMessageBox::IMOneMessageBox(qreal width)
    : _head(addAt<HeadPicture>({kHeadX, (ChatBox::kBarHeight - kHeadSide) / 2},
                               HeadPictureOptions{.side = kHeadSide, .corner = kHeadCorner})),
      _label(addAt<ChatLabel>({kLabelX, 0}, width - kLabelInset, TextOptions{})) {
    _label->centreY(ChatBox::kBarHeight);
}

void IMOneMessageBox::setData(const ChatRecord &record) {
    // The contents of a picture record are its path, so a fixed text stands in for it. A face is
    // shown as its code.
    _label->sayOnOneLine(record.realName(), record.isPicture() ? "[图片]" : record.contents(), kCutCharacters);
    _head->setAccount(record.account(), record.sex());
}

/*
 * Shows one record at a time in a row that is reused as the list scrolls. heightOf gives the row's
 * height, prepare resets what belongs to the previous record, and showList fills the row. A
 * missing picture is fetched through ChatService and stored in IMMessageData, not in the row; the
 * redraw then finds it on the record.
 */
#include "classroom/chat/IMMessageList.h"

#include "classroom/chat/ChatService.h"
#include "classroom/chat/Faces.h"
#include "classroom/chat/IMFaceBox.h"
#include "classroom/chat/IMMessageData.h"
#include "core/base/BaseBitMap.h"
#include "widgets/RecycledList.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr qreal kWidth = 1034;
constexpr qreal kLineRowHeight = 120;
constexpr qreal kMargin = 25; // above and below
constexpr qreal kHeadSide = 70;
constexpr qreal kHeadCorner = 60; // a rounding of radius 30
constexpr qreal kTextX = 102;
constexpr qreal kTextWidth = kWidth - 112;
constexpr qreal kBoxGap = 32;
constexpr QSizeF kPictureBox{400, 220};

// A picture row is 220 + 2 * 25 = 270 high. A text 100.2 high gives 101 + 50 = 151, while one 60
// high gives 110 and is raised to 120. A face is measured by its code, as text.
qreal measure(const ChatRecord &record) {
    if (record.isPicture())
        return kPictureBox.height() + 2 * kMargin;
    const auto label = make<ChatLabel>(kTextWidth, TextOptions{.wrap = true});
    label->say(record.realName(), record.contents());
    return std::max(kLineRowHeight, std::ceil(label->textHeight()) + 2 * kMargin);
}

} // namespace

IMMessageList::IMMessageList(HeadRule mayAskForHead)
    : ListRow({kWidth, kLineRowHeight}, ListBoxOptions{.needBg = false}), _mayAskForHead(std::move(mayAskForHead)),
      _head(addAt<HeadPicture>({0, kMargin}, HeadPictureOptions{.side = kHeadSide,
                                                                .corner = kHeadCorner,
                                                                .fetchesAtOnce = false,
                                                                .listensAtOnce = false})),
      _text(addAt<ChatLabel>({kTextX, 0}, kTextWidth, TextOptions{.wrap = true})),
      _name(addAt<ChatLabel>({kTextX, 0}, BaseText::kFit, TextOptions())), _box(add()) {
    // Does nothing for a face or for a picture that has not arrived yet, as neither has an image
    // to open.
    _box->on(PointerEvent::Click, this, [this] {
        if (const auto picture = record().picture(); !picture.isNull())
            dispatch(PIC_CLICK, Value::record({{"bmd", Value::object(picture)}}));
    });
    // Lets the row ask again for a picture that did not come, once it returns to view.
    on(RemovedFromStage, this, [this] { _hasAsked = false; });
}

qreal IMMessageList::heightOf(const Value &record) {
    const ChatRecord message(record);
    // Zero can stand for "not measured yet", because measure returns at least 120.
    if (message.rowHeight() == 0)
        message.setRowHeight(measure(message));
    return message.rowHeight();
}

void IMMessageList::prepare(bool isNewRecord) {
    // A redraw of the same record must not clear _hasAsked, or the row would ask for its picture
    // with each redraw.
    if (!isNewRecord)
        return;
    _hasAsked = false;
    _head->setAccount(record().account(), record().sex());
    if (_mayAskForHead(record()))
        _head->fetch();
}

void IMMessageList::showList() {
    _head->showCached(); // also when another row or the bar has asked for it meanwhile
    const auto message = record();
    const auto face = Faces::pathOf(message.contents());
    const bool isText = !message.isPicture() && face.isEmpty();
    _text->setVisible(isText);
    _name->setVisible(!isText);
    // The row may still hold the face or picture of an earlier record, which would otherwise show
    // beside a text.
    _box->removeChildren();
    _box->graphics().clear();
    if (isText) {
        _text->say(message.realName(), message.contents());
        _text->fitHeight();
        _text->centreY(_mh);
        return;
    }
    _name->say(message.realName());
    if (message.isPicture())
        _name->setY(kMargin);
    else
        _name->centreY(kLineRowHeight);
    _box->setX(kTextX + _name->textWidth() + kBoxGap); // after the whole name, however long
    if (message.isPicture())
        showPicture();
    else
        showFace(face);
}

void IMMessageList::showFace(const QString &path) {
    _box->setName("chatFace");
    _box->addChild(BaseBitMap::icon(path))->centreIn({{}, IMFaceBox::kSize});
}

// The ground is drawn first, so the box already has its full size while the picture is on its way.
// An 800 x 600 picture is scaled by min(0.5, 0.367) to about 293 x 220; one smaller than the box
// is enlarged.
void IMMessageList::showPicture() {
    _box->setName("chatPicture");
    const QRectF area({0, kMargin}, kPictureBox);
    const auto image = record().picture();
    _box->graphics().fillRect(area, StyleConfig::C6);
    if (image.isNull())
        return askForPicture();
    const auto picture = _box->add<Picture>(image);
    picture->setScale(std::min(area.width() / image.width(), area.height() / image.height()));
    picture->centreY(area.height(), area.top());
    picture->keepAspect(Qt::AlignLeft | Qt::AlignVCenter);
}

// Each time the row comes into view without its picture, also in the middle of a scroll.
void IMMessageList::askForPicture() {
    const auto message = record();
    // Reads the flag and sets it in one step. A fetch that fails does not call back, so the flag
    // stays set until the row leaves the stage or takes on another record.
    if (std::exchange(_hasAsked, true))
        return;
    // Captures the index, not the record, because the row may show a different message when the
    // picture arrives.
    ChatService::fetchPicture(message.contents(), {this, [this, index = message.index()](const QImage &picture) {
                                                       IMMessageData::AddBitmapdata(picture, index);
                                                       list().redraw(); // the record may be in another row by now
                                                   }});
}

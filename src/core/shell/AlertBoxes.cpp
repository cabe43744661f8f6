#include "core/shell/AlertBoxes.h"

#include "core/base/BaseBitMap.h"
#include "core/base/CommDisplay.h"
#include "core/base/LanguageManager.h"
#include "widgets/Scroll.h"

using namespace StyleConfig;
using LanguageManager::getString;

namespace {

constexpr qreal kWidth = 900;
constexpr qreal kCorner = 30;
constexpr qreal kButtonHeight = 140;
constexpr qreal kButtonWidth = 449; // of two; the divider runs between them
constexpr qreal kSecondButtonX = 451;
constexpr qreal kDivider = 1;
constexpr qreal kMessageHeight = 500;
constexpr QRectF kMessageArea{0, 0, kWidth, 400};
constexpr qreal kTitleHeight = 120;
constexpr QRectF kChangeLogArea{70, 140, 760, 360};
constexpr qreal kRatingHeight = 700;
constexpr qreal kCaptionTop = 100;
constexpr qreal kSecondLineGap = 90;
constexpr qreal kStarRowGap = 30;
constexpr int kStars = 5;
constexpr qreal kStarCell = 120;

} // namespace

AlertBox::AlertBox(qreal height, const QString &okKey, const QString &cancelKey) {
    const qreal dividerY = height - kButtonHeight;
    const qreal rowTop = dividerY + kDivider;
    const auto addButton = [&](const QString &key, qreal x, qreal width, Corners corners) {
        return addAt<BaseBtn>({x, rowTop}, QSizeF(width, kButtonHeight), getString(key),
                              BaseBtn::Style{C6, C7, C1, F2, kCorner, corners});
    };
    graphics().fillRoundRect({0, 0, kWidth, height}, kCorner, C6);
    if (cancelKey.isEmpty()) {
        _okBtn = addButton(okKey, 0, kWidth, PressedCorners::Bottom);
    } else {
        _cancelBtn = addButton(cancelKey, 0, kButtonWidth, PressedCorners::BottomLeft);
        _okBtn = addButton(okKey, kSecondButtonX, kButtonWidth, PressedCorners::BottomRight);
    }

    const auto dividers = add();
    dividers->setTakesInput(false);
    dividers->graphics().fillRect({0, dividerY, kWidth, kDivider}, C7);
    if (_cancelBtn)
        dividers->graphics().fillRect(
            {kButtonWidth + (kSecondButtonX - kButtonWidth - kDivider) / 2, rowTop, kDivider, height - rowTop}, C7);
}

void AlertBox::addMessage(const QString &text) {
    // Its lines break at the box's width as on a 1080 × 1920 screen; it is centred as it is drawn.
    const auto message = make<BaseText>(text, kMessageArea.width(), F2, C2, Align::Center, TextOptions{.wrap = true});
    message->_needAutoScaleToSmallSize = false;
    addChild(Comm::scaleToSmallSize(message))->centreIn(kMessageArea);
}

AlertOkBox::AlertOkBox(const QString &text) : AlertBox(kMessageHeight, "AlertBox_ok") {
    addMessage(text);
}

AlertYesOrNoBox::AlertYesOrNoBox(const QString &text, const QString &okKey, const QString &cancelKey)
    : AlertBox(kMessageHeight, okKey, cancelKey) {
    addMessage(text);
}

VersionUpdateBox::VersionUpdateBox(const QString &changeLog, bool isOptional)
    : AlertBox(640, "gotoUpdateAppBtn", isOptional ? "AlertBox_cancel" : "") {
    add<BaseText>(getString("versionUpdateBoxTitle"), kWidth, F1, C2, Align::Center)->centreY(kTitleHeight);

    const auto content = make<Node>();
    content->add<BaseText>(changeLog, kChangeLogArea.width() - 1, F3, C2, Align::Left,
                           TextOptions{.html = true, .wrap = true});
    const auto scroll = make<Scroll>();
    scroll->setPos(kChangeLogArea.topLeft());
    scroll->setSize(kChangeLogArea.width(), kChangeLogArea.height());
    scroll->setViewPort(content);
    addChild(scroll);
}

FeedBackStarBox::FeedBackStarBox() {
    for (int i = 0; i < kStars; ++i) {
        const auto cell = addAt({i * kStarCell, 0});
        cell->setName(QString("star%1").arg(i + 1));
        cell->graphics().hitRect({0, 0, kStarCell, kStarCell});
        cell->on(PointerEvent::Click, this, [this, i] { choose(i + 1); });
    }
    choose(kStars);
}

void FeedBackStarBox::choose(int count) {
    _starNum = count;
    for (int i = 0; const auto &cell : children()) {
        const auto *const path = i++ < count ? "/res/global/ic_score(l)_s.png" : "/res/global/ic_score(l)_n.png";
        cell->removeChildren();
        cell->addChild(BaseBitMap::icon(path))->centreIn({0, 0, kStarCell, kStarCell});
    }
}

FeedbackBox::FeedbackBox(int lessonId, const QString &caption)
    : AlertBox(kRatingHeight, "AlertBox_ok", "AlertBox_cancel"), _lessonId(lessonId) {
    const auto first = addAt<BaseText>({0, kCaptionTop}, caption, kWidth, F2, C2, Align::Center);
    const auto second = addAt<BaseText>({0, first->bottom() + kSecondLineGap}, getString("FeedbackBoxTxt2"), kWidth, F3,
                                        C2, Align::Center);
    _sb = addAt<FeedBackStarBox>({0, second->bottom() + kStarRowGap});
    _sb->centreX(kWidth);
}

Value FeedbackBox::answer() const {
    return Value::record({{"star", _sb->starNum()}, {"lessonId", _lessonId}});
}

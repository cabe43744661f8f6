/*
 * Draws a share menu as a sheet that slides up over a dimmed screen, and reports how it ended.
 * showMenu first records the content and the anchor, then opens a ShareMenu that holds a copy of
 * the result callback. A tap on any target ends in Failed; the cancel button, the back key and the
 * dimmed area end in Cancelled. Both ways meet in close.
 */
#include "platform/device/ShareKit.h"

#include "platform/device/Resources.h"
#include "platform/device/SystemDialog.h"
#include "platform/display/Picture.h"
#include "platform/display/Tween.h"
#include "platform/media/Images.h"

namespace {

using Target = ShareKit::Target;
using Result = ShareKit::Result;

constexpr qreal kTitleHeight = 150;
constexpr qreal kTargetsHeight = 290;
constexpr qreal kDividerHeight = 18;
constexpr qreal kCancelHeight = 156;
// The parts are stacked from the top: 150 + 290 + 18 puts the cancel button at 458, and its 156
// make the sheet 614 high.
constexpr qreal kCancelTop = kTitleHeight + kTargetsHeight + kDividerHeight;
constexpr qreal kSheetHeight = kCancelTop + kCancelHeight;
constexpr qreal kSideMargin = 30;
constexpr qreal kCaptionGap = 22;
constexpr qreal kCornerSize = 72;
constexpr QRgb kDividerColor = 0xF2F2F2;
constexpr auto kSlideTime = 250ms;

// Shared by all ShareKit objects; each showMenu overwrites both, and they outlive the menu.
ShareKit::Content offered;
ShareKit::Anchor anchored;

struct Look {
    const char *caption;
    const char *picture;
};

// Each Target needs a row here, or its cell would get null strings for caption and picture.
Look lookOf(Target target) {
    static const QMap<Target, Look> looks{{Target::WeChat, {"微信好友", "/res/share/wechat.png"}},
                                          {Target::Moments, {"朋友圈", "/res/share/moments.png"}},
                                          {Target::QQ, {"QQ好友", "/res/share/qq.png"}},
                                          {Target::QZone, {"QQ空间", "/res/share/qzone.png"}}};
    return looks[target];
}

class ShareMenu final : public SystemDialog {
public:
    ShareMenu(const QList<Target> &targets, Callback<Result> report) : _report(std::move(report)) {
        const qreal width = area().width();
        _sheet->graphics()
            .fillPath(
                roundRectPath({0, 0, width, kSheetHeight}, kCornerSize, {.bottomRight = false, .bottomLeft = false}),
                0xFFFFFF)
            .fillRect({0, kCancelTop - kDividerHeight, width, kDividerHeight}, kDividerColor);
        addLabel(*_sheet, "分享到", {.size = 42, .color = kTextColor})->centreIn({0, 0, width, kTitleHeight});

        // With a width of 1080 and four targets a cell is (1080 - 60) / 4 = 255 wide, and the
        // cells start at 30, 285, 540 and 795.
        const qreal cellWidth = (width - 2 * kSideMargin) / qreal(targets.size());
        for (int index = 0; index < targets.size(); ++index)
            addTarget(lookOf(targets[index]), kSideMargin + index * cellWidth, cellWidth);
        addButton(*_sheet, {0, kCancelTop, width, kCancelHeight}, "取消", {.size = 46, .color = kTextColor},
                  {this, &ShareMenu::dismiss});

        // The sheet starts just below the screen and stops where its lower edge meets the
        // screen's.
        Tween::to(_sheet, kSlideTime).y(area().height() - kSheetHeight);
    }

private:
    void addTarget(const Look &look, qreal left, qreal width) {
        const auto cell = _sheet->addAt({left, kTitleHeight});
        cell->graphics().hitRect({0, 0, width, kTargetsHeight});
        cell->on(PointerEvent::Click, this, [this] { close(Result::Failed); });

        // A missing picture file is decoded as empty bytes, so the cell is still built.
        const auto icon = cell->add<Picture>(Images::decode(Resources::read(look.picture).value_or(QByteArray())));
        icon->centreX(width);
        const auto caption = addLabel(*cell, look.caption, {.size = 36, .color = kSoftTextColor});
        caption->centreX(width);
        caption->setY(icon->bottom() + kCaptionGap);
    }

    void dismiss() override { close(Result::Cancelled); }

    // The menu leaves the stage before the report, so a callback that opens another dialog does
    // not find this one in its way.
    void close(Result result) {
        removeFromParent();
        _report(result);
    }

    Callback<Result> _report;
    // Initialized after the base class, whose constructor sets area() and adds the dimming; the
    // sheet therefore lies above it.
    Ref<Node> _sheet = addAt({0, area().height()});
};

} // namespace

void ShareKit::showMenu(const QList<Target> &targets, Anchor anchor, const Content &content) const {
    offered = content;
    anchored = anchor;
    make<ShareMenu>(targets, _setup.onResult)->open();
}

const ShareKit::Content &ShareKit::lastContent() {
    return offered;
}

const ShareKit::Anchor &ShareKit::lastAnchor() {
    return anchored;
}

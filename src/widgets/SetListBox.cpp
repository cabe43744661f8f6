#include "widgets/SetListBox.h"

#include "core/base/BaseBitMap.h"
#include "core/base/BitMapDataManager.h"
#include "core/base/Comm.h"
#include "core/base/HeadData.h"
#include "core/base/StyleConfig.h"
#include "core/base/qorin.h"
#include "widgets/Pressable.h"

namespace {

constexpr qreal kTitleX = 60;
constexpr qreal kIconX = 50;
constexpr qreal kIconGap = 16;
constexpr qreal kValueGap = 40; // the least room between the title and a long value

// From the right edge.
constexpr qreal kValueMargin = 90;
constexpr qreal kHeadMargin = 98;
constexpr qreal kArrowMargin = 30;
constexpr qreal kMarkMargin = 50;

constexpr auto kArrow = "/res/global/ic_forward_n.png";
constexpr auto kMarkOff = "/res/global/bt_marquee(r)_n.png";
constexpr auto kMarkOn = "/res/global/bt_marquee(r)_s.png";

} // namespace

SetListBox::SetListBox(const QString &title, const SetListOptions &options) : _options(options) {
    draw(false);
    addTitle(title);
    if (options.headAccount) {
        _head = add<Picture>();
        _head->keepAspect(Qt::AlignRight | Qt::AlignVCenter);
        changeHeadImg();
    } else if (options.value) {
        addValue();
    }
    if (options.style == SetListStyle::Radio)
        _mark = addAtRight(kMarkOff, kMarkMargin);
    if (options.onTap.isSet())
        respondToTaps();
}

void SetListBox::reSetVal(const QString &value) {
    if (_value)
        showValue(value);
}

// A row built before its account's picture was cached shows the picture once it is: the profile screen opened at
// once after a login would otherwise show none until it is opened again.
void SetListBox::changeHeadImg(const QImage &fallback) {
    if (!_head)
        return;
    const auto cached = HeadData::getHeadData(*_options.headAccount);
    _head->setImage(cached.isNull() ? fallback : cached);
    placeAtRight(*_head, kHeadMargin);
}

void SetListBox::addTitle(const QString &title) {
    const bool large = _options.style == SetListStyle::Radio;
    const auto label = addAt<BaseText>({kTitleX, 0}, title, BaseText::kFit, large ? StyleConfig::F2 : StyleConfig::F3,
                                       large ? StyleConfig::C2 : StyleConfig::C3);
    label->centreY(_options.height);
    if (_options.icon.isEmpty())
        return;
    // Counter-scaled about its origin, so that the title follows it by the width at which it is drawn.
    const auto icon = addChild(Comm::scaleToSmallSize(BaseBitMap::getBitMap(_options.icon)));
    icon->setX(kIconX);
    icon->centreY(_options.height);
    label->setX(icon->right() + kIconGap);
}

void SetListBox::addValue() {
    const QRgb color = _options.style == SetListStyle::Editable ? StyleConfig::C2 : StyleConfig::C4;
    _value = make<BaseText>(QString(), BaseText::kFit, StyleConfig::F3, color, Align::Right);
    _value->_needAutoScaleToSmallSize = false;
    addChild(Comm::scaleToSmallSize(_value));
    showValue(*_options.value);
}

// Fitted to its text, counter-scaled and placed by its drawn width at the right; one so long that it would reach the
// title ends with "…" before it.
void SetListBox::showValue(const QString &value) {
    const qreal margin = _options.arrow ? kValueMargin : kMarkMargin;
    const qreal room = (qorin::AppWidth - margin - (childAt(0)->right() + kValueGap)) / _value->scaleX();
    _value->setEllipsis(false);
    _value->setAutoSize(Align::Right);
    _value->setText(value);
    if (_value->boxSize().width() > room) {
        _value->setAutoSize(std::nullopt);
        _value->setEllipsis(true);
        _value->setBoxSize({room, _value->boxSize().height()});
    }
    placeAtRight(*_value, margin);
}

void SetListBox::respondToTaps() {
    if (_options.arrow && _options.style != SetListStyle::Radio)
        addAtRight(kArrow, kArrowMargin);
    onPressAndRelease(*this, [this](bool pressed) { draw(pressed); });
    on(PointerEvent::Out, this, [this] { draw(false); });
    on(PointerEvent::Click, this, [this] { _options.onTap(); });
}

Ref<Picture> SetListBox::addAtRight(const QString &picturePath, qreal margin) {
    auto picture = addChild(BaseBitMap::icon(picturePath, Qt::AlignRight | Qt::AlignVCenter));
    placeAtRight(*picture, margin);
    return picture;
}

void SetListBox::placeAtRight(Node &node, qreal margin) const {
    node.setX(qorin::AppWidth - margin - node.width());
    node.centreY(_options.height);
}

void SetListBox::setMark(bool chosen) {
    if (!_mark)
        return;
    _chosen = chosen;
    _mark->setImage(BitMapDataManager::getBitMapData(chosen ? kMarkOn : kMarkOff));
}

void SetListBox::draw(bool pressed) {
    graphics().clear().fillRect({0, 0, qorin::AppWidth, _options.height}, pressed ? StyleConfig::C5 : StyleConfig::C0);
    if (_options.topLine)
        graphics().fillRect({0, 0, qorin::AppWidth, 1}, StyleConfig::C5);
}

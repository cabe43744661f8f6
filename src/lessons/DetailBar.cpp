/*
 * Fills a bottom bar from the left: addTool() places a tool at _toolsWidth and moves that edge on
 * by the tool's width, and setMainButton() takes what remains. Tools therefore have to come before
 * the main button, unless mainButtonLeft fixes its start. share() needs no bar: it fills
 * ShareManager's shared fields first and then opens its menu.
 */
#include "lessons/DetailBar.h"

#include "core/base/AppConfig.h"
#include "core/base/BaseBitMap.h"
#include "core/shell/ShareManager.h"

#include <QUrl>

BarTool::BarTool(QSizeF size, const QString &picturePath, QString label, qreal labelGap, std::optional<QRgb> fill)
    : _area({}, size), _label(std::move(label)), _labelGap(labelGap) {
    // Without a fill nothing is drawn, but the hit area still covers the whole tool, gaps
    // included.
    if (fill)
        graphics().fillRect(_area, *fill);
    else
        graphics().hitRect(_area);
    setChildrenTakeInput(false);
    setLook(picturePath, StyleConfig::C4);
}

// Builds the pair anew from the stored label and gap, so a later call replaces the former look.
// Click listeners sit on the tool itself and outlast the change.
void BarTool::setLook(const QString &picturePath, QRgb labelColor) {
    removeChildren();
    const auto pair = add();
    const auto picture = pair->addChild(BaseBitMap::getBitMap(picturePath));
    picture->centreX(_area.width());
    pair->addAt<BaseText>({0, picture->bottom() + _labelGap}, _label, _area.width(), StyleConfig::F4, labelColor,
                          Align::Center);
    pair->centreY(_area.height());
    pair->keepAspect();
}

DetailBar::DetailBar(const DetailBarOptions &options) : _options(options) {
    setY(qorin::AppHeight - options.height);
    if (options.ground)
        graphics()
            .fillRect({0, 0, qorin::AppWidth, options.height}, StyleConfig::C6)
            .fillRect({0, 0, qorin::AppWidth, options.lineWidth}, StyleConfig::C5);
}

void DetailBar::share(const QString &title, const QString &teacherAccount, int teacherSex) {
    // Encoded, an account cannot add to the query or change it.
    ShareManager::imgPath = AppConfig::SHARE_IMG_URL + "?account=" + QUrl::toPercentEncoding(teacherAccount)
                            + "&role=0&sex=" + QString::number(teacherSex);
    ShareManager::shareStr = title;
    ShareManager::shareDescStr = "发现了一个好玩的应用，一起加入吧！";
    ShareManager::showShareArea();
}

Ref<BarTool> DetailBar::addTool(qreal width, const QString &picturePath, const QString &label, const Callback<> &onTap,
                                qreal labelGap, std::optional<QRgb> fill) {
    auto tool = addAt<BarTool>({_toolsWidth, 0}, QSizeF(width, _options.height), picturePath, label, labelGap, fill);
    tool->on(PointerEvent::Click, this, [onTap] { onTap(); });
    _toolsWidth += width;
    return tool;
}

void DetailBar::addShare(qreal width, const Callback<> &onTap, std::optional<QRgb> fill) {
    addTool(width, "/res/global/ic_class_share.png", "分享", onTap, 5, fill);
}

Ref<BaseBtn> DetailBar::setMainButton(const QString &label, const Callback<> &onTap, QRgb color) {
    if (_mainButton)
        _mainButton->removeFromParent();
    // With one tool of 540 and no fixed start, the button begins at 540. The edge is read only
    // now; a tool added later does not move the button.
    const qreal left = _options.mainButtonLeft.value_or(_toolsWidth);
    _mainButton = addAt<BaseBtn>({left, 0}, QSizeF(qorin::AppWidth - left, _options.height), label,
                                 BaseBtn::Style{.color = color, .corner = 0});
    _mainButton->on(PointerEvent::Click, this, [onTap] { onTap(); });
    return _mainButton;
}

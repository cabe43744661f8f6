#include "lessons/DetailBar.h"

#include "core/base/AppConfig.h"
#include "core/base/BaseBitMap.h"
#include "core/shell/ShareManager.h"

#include <QUrl>

namespace {

constexpr qreal kLineHeight = 2;

} // namespace

BarTool::BarTool(qreal width, const QString &picturePath, QString label, qreal labelGap)
    : _area(0, 0, width, DetailBar::kHeight), _label(std::move(label)), _labelGap(labelGap) {
    graphics().hitRect(_area);
    setChildrenTakeInput(false);
    setLook(picturePath, StyleConfig::C4);
}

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

DetailBar::DetailBar() {
    setY(kTop);
    graphics()
        .fillRect({0, 0, qorin::AppWidth, kHeight}, StyleConfig::C6)
        .fillRect({0, 0, qorin::AppWidth, kLineHeight}, StyleConfig::C5);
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
                                qreal labelGap) {
    auto tool = addAt<BarTool>({_toolsWidth, 0}, width, picturePath, label, labelGap);
    tool->on(PointerEvent::Click, this, [onTap] { onTap(); });
    _toolsWidth += width;
    return tool;
}

void DetailBar::addShare(qreal width, const Callback<> &onTap) {
    addTool(width, "/res/global/ic_class_share.png", "分享", onTap);
}

Ref<BaseBtn> DetailBar::setMainButton(const QString &label, const Callback<> &onTap, QRgb color) {
    if (_mainButton)
        _mainButton->removeFromParent();
    _mainButton = addAt<BaseBtn>({_toolsWidth, 0}, QSizeF(qorin::AppWidth - _toolsWidth, kHeight), label,
                                 BaseBtn::Style{.color = color, .corner = 0});
    _mainButton->on(PointerEvent::Click, this, [onTap] { onTap(); });
    return _mainButton;
}

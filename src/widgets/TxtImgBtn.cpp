/*
 * Lays the grey and the highlighted icon over each other and shows one at a time, with the
 * caption's colour to match.
 */
#include "widgets/TxtImgBtn.h"

#include "core/base/BaseBitMap.h"
#include "core/base/Comm.h"
#include "core/base/StyleConfig.h"

namespace {

constexpr qreal kCaptionGap = 25;

} // namespace

TxtImgBtn::TxtImgBtn(const QString &baseImg, const QString &choseImg, const QString &descTxt, Align align)
    : _base(addChild(Comm::scaleToSmallSize(BaseBitMap::getBitMap(baseImg)))),
      _chosen(addChild(Comm::scaleToSmallSize(BaseBitMap::getBitMap(choseImg)))),
      _descTxt(add<BaseText>(descTxt, BaseText::kFit, StyleConfig::F4, StyleConfig::C4, align)) {
    graphics().hitRect({0, 0, kSide, kSide});
    for (const auto &icon : {_base, _chosen})
        icon->centreIn({0, 0, kSide, kIconAreaHeight});
    // Needs the icon's final place, so it comes after the centring. The x set here stays only for
    // a caption that is not centred.
    _descTxt->setPos(_base->x(), _base->bottom() + kCaptionGap);
    if (align == Align::Center)
        _descTxt->centreX(kSide);
    show(false);
}

void TxtImgBtn::show(bool chosen) {
    _base->setVisible(!chosen);
    _chosen->setVisible(chosen);
    _descTxt->setColor(chosen ? StyleConfig::C1 : StyleConfig::C4);
}

/*
 * Builds one fixed page from top to bottom, each part placed from the bottom of the one above:
 * picture, notice, then a hotline that opens the call sheet when tapped.
 */
#include "account/NoPhoneView.h"

#include "core/base/AppConfig.h"
#include "core/base/BaseBitMap.h"
#include "core/base/Comm.h"
#include "core/base/LanguageManager.h"
#include "widgets/ActionSheet.h"
#include "widgets/TopBar.h"

using LanguageManager::getString;
using qorin::AppWidth;
using namespace StyleConfig;

namespace {

constexpr qreal kPictureTop = 400;
constexpr qreal kGap = 60;
constexpr qreal kIconGap = 20;

} // namespace

void NoPhoneView::init() {
    View::init();
    drawBackground(C0);
    add<TopBar>(getString("NoPhoneViewTitleTxt"), TopBarOptions{.onBack = {this, &NoPhoneView::close}});
    const auto picture = addChild(BaseBitMap::icon("/res/global/bg_people.png"));
    picture->setY(kPictureTop);
    picture->centreX(AppWidth);
    const auto notice = addAt<BaseText>({0, picture->bottom() + kGap}, getString("NoPhoneViewNoPhoneTxt"), AppWidth, F3,
                                        C4, Align::Center);
    addHotline(notice->bottom() + kGap);
    complate();
}

// The icon is added first because the number starts at its right edge plus the gap: an icon 40
// wide puts the number at 60. The line is centred last, once both children give it its width. The
// click listener sits on the line, so the icon answers as well as the number.
void NoPhoneView::addHotline(qreal y) {
    const auto line = Comm::keepAspect(addAt({0, y}));
    const auto icon = line->addChild(BaseBitMap::icon("/res/global/ic_call_n.png"));
    const auto number = line->addAt<BaseText>({icon->right() + kIconGap, 0}, AppConfig::FIND_PASSWORD_TEL,
                                              BaseText::kFit, F1, C1, Align::Left, TextOptions{.underline = true});
    icon->centreY(number->height());
    line->centreX(AppWidth);
    Comm::drawClickArea(number);
    line->on(PointerEvent::Click, this, [this] { ActionSheet::openCall(*this, AppConfig::FIND_PASSWORD_TEL); });
}

/*
 * Lays out pairs of heading and body text from the top down, then centres a button below the last
 * pair. Positions come from the measured bottom of the text above, so bodies that wrap to more
 * lines in another language push the rest down. A tap on the button opens a call sheet with the
 * number from AppConfig.
 */
#include "personal/TipsView.h"

#include "core/base/AppConfig.h"
#include "core/base/LanguageManager.h"
#include "personal/CompanyInfoView.h"
#include "platform/display/InputEvents.h"
#include "widgets/ActionSheet.h"
#include "widgets/BaseBtn.h"
#include "widgets/BaseText.h"
#include "widgets/TopBar.h"

using namespace StyleConfig;
using LanguageManager::getString;

namespace {

constexpr qreal kLeft = 65;
constexpr qreal kTop = 211;
constexpr qreal kWidth = 950;
constexpr qreal kBodyGap = 40;
constexpr qreal kLeading = 30;
constexpr qreal kSectionGap = 110;
constexpr qreal kButtonGap = 70;
constexpr QSizeF kButtonSize{960, 110};

// Keys of a heading and its body, in the order on screen. A further pair needs no change to the
// layout code.
constexpr std::pair<const char *, const char *> kSections[] = {
    {"TipsViewTitleOneTxt", "TipsViewContentsOneTxt"},
    {"TipsViewTitleTwoTxt", "TipsViewContentsTwoTxt"},
    {"TipsViewTitleThreeTxt", "TipsViewContentsThreeTxt"},
    {"TipsViewTitleFourTxt", "TipsViewContentsFourTxt"},
};

} // namespace

void TipsView::init() {
    View::init();
    drawBackground(C0);
    add<TopBar>(getString("TipsViewTitleTxt"), TopBarOptions{.onBack = {this, &TipsView::close}});
    const auto hotline = addAt<BaseBtn>({0, addSections() + kButtonGap}, kButtonSize, getString("TipsViewPhoneBtnTxt"));
    hotline->centreX(qorin::AppWidth);
    hotline->on(PointerEvent::Click, this, [this] {
        // Borrows the call layout of CompanyInfoView, so a change there alters this sheet too.
        ActionSheet::openCall(*this, AppConfig::FIND_PASSWORD_TEL, {}, CompanyInfoView::kCallLayout);
    });
    complate();
}

qreal TipsView::addSections() {
    // Starts one gap too high, because the loop adds the gap before every heading: 211 - 110 =
    // 101, and 101 + 110 puts the first heading at 211.
    qreal bottom = kTop - kSectionGap;
    for (const auto &[headingKey, bodyKey] : kSections) {
        const auto heading = addAt<BaseText>({kLeft, bottom + kSectionGap}, getString(headingKey), kWidth, F3, C2);
        const auto body = addAt<BaseText>({kLeft, heading->bottom() + kBodyGap}, getString(bodyKey), kWidth, F4, C3,
                                          Align::Left, TextOptions{.wrap = true, .leading = kLeading});
        bottom = body->bottom();
    }
    return bottom;
}

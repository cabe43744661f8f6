/*
 * Builds the company page from top to bottom: logo, description, heading and contact lines, each
 * placed from the bottom edge of the one before. Three of the contact lines react to a tap,
 * opening the web page, the call sheet or the map. On iOS the way to the map also switches to full
 * screen before the map view is added, and `_status` makes `stripHints` agree with that in the
 * meantime.
 */
#include "personal/CompanyInfoView.h"

#include "core/base/AppConfig.h"
#include "core/base/BaseBitMap.h"
#include "core/base/CommDisplay.h"
#include "core/base/LanguageManager.h"
#include "core/shell/ViewManager.h"
#include "platform/device/SystemBrowser.h"
#include "platform/display/InputEvents.h"
#include "widgets/ActionSheet.h"
#include "widgets/BaseText.h"
#include "widgets/TopBar.h"

using namespace StyleConfig;
using LanguageManager::getString;

namespace {

constexpr qreal kLogoY = 262;
constexpr qreal kDescriptionGap = 104; // below the logo
constexpr QSizeF kDescription{980, 350};
constexpr qreal kLeading = 42;
constexpr qreal kHeadingGap = 112; // below the description's box
constexpr qreal kContactsGap = 57; // below the heading
constexpr qreal kLineHeight = 85;
constexpr qreal kAddressHeight = 170;
// Passed as a height, it means that the label keeps the height its text gives it.
constexpr qreal kFitsText = 0;

// The contact lines are rendered as HTML, so a `&` or `<` in a translated text has to be escaped
// or it would be read as markup.
QString text(const char *key) {
    return getString(key).toHtmlEscaped();
}

QString underlined(const char *key) {
    return "<u>" + text(key) + "</u>";
}

// One line of the contacts, in a box of its own height. A tap anywhere on the box counts.
Ref<Node> makeContactLine(const QString &html, qreal height, bool bold = false) {
    auto line = make<Node>();
    const auto label = line->add<BaseText>(html, kDescription.width(), F3, C3, Align::Left,
                                           TextOptions{.bold = bold, .html = true, .wrap = true, .leading = kLeading});
    if (height != kFitsText)
        label->setHeight(height);
    // Measured after the height is settled, so that the touch area matches the final box.
    line->graphics().hitRect({0, 0, kDescription.width(), label->height()});
    return line;
}

} // namespace

void CompanyInfoView::init() {
    View::init();
    drawBackground(C0);
    add<TopBar>(getString("CompanyDesc"), TopBarOptions{.onBack = {this, &CompanyInfoView::close}});
    // Placed by the size at which it is drawn, so that the description keeps its gap below it on any screen.
    const auto logo = addChild(Comm::scaleToSmallSize(BaseBitMap::getBitMap("/res/global/ic_about_logo.png")));
    logo->setY(kLogoY);
    logo->centreX(qorin::AppWidth);
    const auto description =
        addAt<BaseText>({(qorin::AppWidth - kDescription.width()) / 2, logo->bottom() + kDescriptionGap},
                        getString("ProductDescContent"), kDescription.width(), F3, C2, Align::Left,
                        TextOptions{.wrap = true, .height = kDescription.height(), .leading = kLeading});
    // The box narrows as it counter-scales itself on the stage; then it goes to the middle.
    description->whenOnStage([description = description.get()] { description->centreX(qorin::AppWidth); });
    const auto heading = addAt<BaseText>({description->x(), description->bottom() + kHeadingGap},
                                         getString("callweTxt"), BaseText::kFit, F2, C2);
    addContacts({description->x(), heading->bottom() + kContactsGap});
    complate();
}

void CompanyInfoView::addContacts(QPointF start) {
    // Runs down the page: each line starts at `y` and then moves it to its own bottom edge, so the
    // order of the calls is the order on screen. The line is returned so that a tap handler can be
    // attached.
    qreal y = start.y();
    const auto addLine = [&](const QString &html, qreal height, bool bold = false) {
        auto line = addAt({start.x(), y});
        line->addChild(makeContactLine(html, height, bold));
        y = line->bottom();
        return line;
    };
    const QString lineBreak = "<br>";
    addLine(text("companyName") + lineBreak, kLineHeight);
    // The label shows the escaped address, while the browser gets the plain string.
    addLine(text("httpUrl") + underlined("httpUrlVal"), kLineHeight, true)->on(PointerEvent::Click, this, [] {
        SystemBrowser::openPage(getString("httpUrlVal"));
    });
    addLine(text("phoneNumber") + underlined("phoneNumberVal") + lineBreak, kFitsText)
        ->on(PointerEvent::Click, this, [this] {
            // The sheet takes one number from `AppConfig` and another from the language texts, the
            // latter being the one shown in the line. A change of number has to reach both.
            ActionSheet::openCall(*this, AppConfig::ABOUT_COMPANY_TEL, getString("phoneNumberVal"), kCallLayout);
        });
    // The address takes two rows, hence a box twice the usual 85. The non-breaking spaces indent
    // the second row, as HTML would collapse ordinary ones.
    addLine(text("companyAddr0") + underlined("companyAddr1") + lineBreak + QString("&nbsp;").repeated(10)
                + underlined("companyAddr2"),
            kAddressHeight)
        ->on(PointerEvent::Click, this, &CompanyInfoView::openMap);
    addLine(text("postCode") + lineBreak, kLineHeight);
    addLine(text("email") + lineBreak, kLineHeight);
}

void CompanyInfoView::openMap() {
    if (Comm::isIos()) {
        _status = true;
        Comm::setStageDisplayStateFull();
        qorin::ChangeBgColor(0, StripChange::AtOnce);
        // Registered before `AddView`, so the arrival cannot be missed. It fires once, and from
        // then on this page no longer asks for full screen.
        ViewManager::Dis.once(ViewManager::ADD_COMPLATE, this, [this] { _status = false; });
    }
    ViewManager::AddView("CompanyMapView");
}

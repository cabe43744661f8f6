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
constexpr QRectF kDescription{50, 646, 980, 350};
constexpr qreal kLeading = 42;
constexpr qreal kHeadingY = 1040;
constexpr qreal kContactsY = 1136;
constexpr qreal kLineHeight = 85;

// A label, and after it underlined links, one below the other. A tap anywhere on it counts.
Ref<Node> makeContactLine(const char *labelKey, const std::vector<const char *> &linkKeys, bool bold) {
    auto line = make<Node>();
    const auto addText = [&](const char *key, qreal x, qreal top, QRgb color, bool underline) {
        auto text = line->addAt<BaseText>({x, 0}, getString(key), BaseText::kFit, F3, color, Align::Left,
                                          TextOptions{.bold = bold, .underline = underline});
        text->centreY(kLineHeight, top);
        return text;
    };
    const qreal linkX = addText(labelKey, 0, 0, C3, false)->right();
    qreal bottom = 0;
    for (const char *key : linkKeys)
        addText(key, linkX, std::exchange(bottom, bottom + kLineHeight), C1, true);
    line->graphics().hitRect({0, 0, kDescription.width(), std::max(bottom, kLineHeight)});
    line->keepAspect(Qt::AlignLeft | Qt::AlignVCenter);
    return line;
}

} // namespace

void CompanyInfoView::init() {
    View::init();
    drawBackground(C0);
    add<TopBar>(getString("CompanyDesc"), TopBarOptions{.onBack = {this, &CompanyInfoView::close}});
    const auto logo = addChild(BaseBitMap::icon("/res/global/ic_about_logo.png"));
    logo->setY(kLogoY);
    logo->centreX(qorin::AppWidth);
    addAt<BaseText>(kDescription.topLeft(), getString("ProductDescContent"), kDescription.width(), F3, C2, Align::Left,
                    TextOptions{.wrap = true, .height = kDescription.height(), .leading = kLeading});
    addAt<BaseText>({kDescription.left(), kHeadingY}, getString("callweTxt"), BaseText::kFit, F2, C2);
    addContacts();
    complate();
}

void CompanyInfoView::addContacts() {
    qreal y = kContactsY;
    const auto addLine = [&](const char *labelKey, const std::vector<const char *> &linkKeys = {}, bool bold = false) {
        auto line = addChild(makeContactLine(labelKey, linkKeys, bold));
        line->setPos(kDescription.left(), y);
        y = line->bottom();
        return line;
    };
    addLine("companyName");
    addLine("httpUrl", {"httpUrlVal"}, true)->on(PointerEvent::Click, this, [] {
        SystemBrowser::openPage(getString("httpUrlVal"));
    });
    addLine("phoneNumber", {"phoneNumberVal"})->on(PointerEvent::Click, this, [this] {
        ActionSheet::openCall(*this, AppConfig::ABOUT_COMPANY_TEL, getString("phoneNumberVal"));
    });
    addLine("companyAddr0", std::vector{"companyAddr1", "companyAddr2"})
        ->on(PointerEvent::Click, this, &CompanyInfoView::openMap);
    addLine("postCode");
    addLine("email");
}

void CompanyInfoView::openMap() {
    if (Comm::isIos()) {
        _status = true;
        Comm::setStageDisplayStateFull();
        qorin::ChangeBgColor(0, StripChange::AtOnce);
        ViewManager::Dis.once(ViewManager::ADD_COMPLATE, this, [this] { _status = false; });
    }
    ViewManager::AddView("CompanyMapView");
}

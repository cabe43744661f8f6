/*
 * Lays the common ground of both tabs and offers the building blocks for their rows. A derived
 * `init()` calls `MeTab::init()` first, adds its own parts, then places the public rows with
 * `addPublicRows()` and hands the bottom it returns to `greyBelow()`. Each row goes through
 * `addRow()`.
 */
#include "personal/MeTab.h"

#include "core/base/AppConfig.h"
#include "core/base/BaseBitMap.h"
#include "core/base/LanguageManager.h"
#include "core/base/StyleConfig.h"
#include "core/base/qorin.h"
#include "core/shell/NavManager.h"
#include "core/shell/NavMenu.h"
#include "platform/device/SystemBrowser.h"
#include "platform/display/InputEvents.h"
#include "widgets/InfoItem.h"

namespace {

void openAbout() {
    NavManager::pushOverBar("AboutApp", Value::record());
}

void openFeedback() {
    NavManager::pushOverBar("FeedBackView");
}

void openQuestionnaire() {
    SystemBrowser::openPage(AppConfig::QUESTIONNAIRE_URL);
}

} // namespace

void MeTab::init() {
    View::init();
    drawBackground(StyleConfig::C0);
    addChild(BaseBitMap::getBitMap("/res/global/info_bg.png"));
    NavManager::menu().setChoseNotEvent(Tab::Me);
}

Ref<InfoItem> MeTab::addRow(qreal y, const char *labelKey, const QString &iconPath, const Callback<> &onTap) {
    auto row = addAt<InfoItem>({0, y}, qorin::AppWidth, kRowHeight, Separator::Bottom);
    row->setItem(LanguageManager::getString(labelKey), iconPath);
    // The lambda keeps its own copy of the callback, since the tap comes long after the reference
    // parameter is gone.
    row->on(PointerEvent::Click, this, [onTap] { onTap(); });
    return row;
}

// For `top` = 0 the rows stand at 0, 150 and 300, and the result is 300 + 148 = 448, without the
// gap after the last row.
qreal MeTab::addPublicRows(qreal top) {
    addRow(top, "aboutApp", "/res/global/ic_guanyu_n.png", {this, openAbout});
    addRow(top + kRowStep, "InfoViewFeedbackListBtn", "/res/global/icon_fankui.png", {this, openFeedback});
    addRow(top + 2 * kRowStep, "InfoViewPeperExamBtn", "/res/global/ic_questionnaire.png", {this, openQuestionnaire});
    return top + 2 * kRowStep + kRowHeight;
}

void MeTab::greyBand(qreal top, qreal height) {
    graphics().fillRect({0, top, qorin::AppWidth, height}, StyleConfig::C6);
}

void MeTab::greyBelow(qreal top) {
    // The height is what remains down to the upper edge of the tab bar. A lower `top` makes the
    // area shorter by the same amount.
    greyBand(top, qorin::AppHeight - NavMenu::kHeight - top);
}

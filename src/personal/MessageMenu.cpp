/*
 * Builds a dimmer and a box with two entries that run the callbacks they were given. The menu
 * decides nothing itself: the owner's callbacks check whether the action still makes sense.
 */
#include "personal/MessageMenu.h"

#include "core/base/CommDisplay.h"
#include "core/base/LanguageManager.h"
#include "core/base/qorin.h"
#include "platform/display/InputEvents.h"
#include "widgets/BaseBtn.h"
#include "widgets/PopChoseBox.h"

using namespace StyleConfig;

namespace {

// Puts the box's right edge 30 units from the right edge of the app, whatever the box's width.
constexpr QPointF kPos{qorin::AppWidth - 30 - PopChoseBox::kWidth, 127};
constexpr QSizeF kEntrySize{PopChoseBox::kWidth, 120};
constexpr BaseBtn::Style kEntryStyle{.color = C6, .pressedColor = C7, .textColor = C2, .corner = 0};

} // namespace

MessageMenu::MessageMenu(const Callback<> &readAll, const Callback<> &delDeal) {
    graphics().fillRect(Comm::designArea(), 0, 0.3);
    const auto box = addAt<PopChoseBox>(kPos);
    // The helper's captures by reference are used only during construction, but the inner lambda
    // outlives it and so copies `onTap`.
    const auto addEntry = [&](const char *key, const Callback<> &onTap) {
        const auto entry = make<BaseBtn>(kEntrySize, LanguageManager::getString(key), kEntryStyle);
        entry->on(PointerEvent::Click, this, [onTap] { onTap(); });
        box->addBtn(entry);
    };
    addEntry("MyMessageViewReadAllBtnTxt", readAll);
    addEntry("MyMessageViewDelDealBtnTxt", delDeal);
    on(PointerEvent::Click, this, &MessageMenu::removeFromParent);
}

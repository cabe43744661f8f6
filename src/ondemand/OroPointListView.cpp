/*
 * Shows the partner's lessons in one recycled list under a catalogue header. `init` must have
 * built the list before `entered` starts the search, because the reply writes its records straight
 * into it. There is no paging and no pull to refresh; a failed search can be sent again through
 * its error callback.
 */
#include "ondemand/OroPointListView.h"

#include "core/base/LanguageManager.h"
#include "core/net/HttpManager.h"
#include "ondemand/CatalogueHeader.h"
#include "ondemand/FastOroPointList.h"

namespace {

constexpr qreal kTopBarHeight = 150;
// The list begins 255 units down, 150 for the bar and 105 more for the rest of the header, and its
// height is what remains of the screen.
constexpr qreal kListTop = kTopBarHeight + 105;
constexpr QSizeF kListSize(qorin::AppWidth, qorin::AppHeight - kListTop);

} // namespace

void OroPointListView::init() {
    View::init();
    drawBackground(StyleConfig::C0);
    _list = addAt<RecycledList>({0, kListTop}, ListOptions{.size = kListSize,
                                                           .makeRow = make<FastOroPointList>,
                                                           .overWindow = 0, // a short list does not move
                                                           .refresh = std::nullopt,
                                                           .backTopAfter = std::nullopt,
                                                           .fastRun = false,
                                                           .scrollEndsTaps = ScrollEndsTaps::Always});
    add<CatalogueHeader>(LanguageManager::getString("searBarOroPointDefaultTxt"),
                         Callback<>(this, &OroPointListView::closeToBar), kTopBarHeight);
    complate();
}

// The reply replaces the rows instead of adding to them, so a repeated search does not double the
// list.
void OroPointListView::search() {
    HttpManager::DoRequest({
        .url = AppConfig::PARTNER_SEARCH_URL,
        .msgNo = ApiConfig::GET_ORO_PIONT_LIST_MESSAGE,
        .waitTime = 15s,
        .onReply = {this, [this](const Value &reply) { _list->setRecords(reply["data"].items()); }},
        .errorCallback = {this, &OroPointListView::search},
    });
}

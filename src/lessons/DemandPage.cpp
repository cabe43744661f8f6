/*
 * Lays out a scrolling page of stage entries, an optional partner bar and lesson grids, and fills
 * the grids from two requests sent one after the other. load() or a pull starts
 * requestNextBlock(); takeBlock() carries the replies gathered so far from one request to the
 * next, and puts only the full set in DemandLessonData and on the page. showCached() takes the
 * shorter way, from that cache to showBlocks(). New grids end in fitBody(), which fits the
 * scrolled extent to them.
 */
#include "lessons/DemandPage.h"

#include "core/base/BaseBitMap.h"
#include "core/base/Comm.h"
#include "core/base/LanguageManager.h"
#include "core/net/HttpManager.h"
#include "lessons/DemandFirstItem.h"
#include "lessons/DemandLessonData.h"
#include "lessons/PartnerBar.h"
#include "widgets/SteadyTap.h"

#include <array>

using namespace StyleConfig;

namespace {

constexpr qreal kWidth = TabPage::kSize.width();
constexpr qreal kMargin = 32;
constexpr RefreshOptions kRefresh{.threshold = 180, .topsAtPress = true};

constexpr std::array kStages{"primaryschool", "middleschool", "highschool"};
constexpr QSizeF kEntrySize(kWidth / kStages.size(), 264);
constexpr qreal kEntryLabelGap = 16;
constexpr qreal kEntryTapTolerance = 10;

struct Block {
    const char *title;
    const char *name;
};

// A block's place here is its `orderKey`.
constexpr std::array kBlocks{Block{"最新", "new"}, Block{"最热", "hot"}};
constexpr int kLessonsPerBlock = 6;
constexpr int kColumns = 3;
// With kMargin the columns start at 32, 380 and 728, and a cell 320 wide leaves 28 before the
// next. Of the 481 down, 136 remain below the cell's white ground for the price, the count and the
// gap.
constexpr QSizeF kCellPitch(348, 481);
constexpr qreal kTitleHeight = 181; // all that a block without lessons takes
constexpr qreal kArrowGap = 10;
constexpr qreal kMoreHeight = 140;

Ref<Node> makeStageTile(const QString &name) {
    auto tile = Comm::keepAspect(make<Node>());
    const auto picture = tile->addChild(BaseBitMap::getBitMap("/res/global/bt_viedo_" + name + ".png"));
    picture->centreX(kEntrySize.width());
    tile->addAt<BaseText>({0, picture->bottom() + kEntryLabelGap}, LanguageManager::getString(name), kEntrySize.width(),
                          F3, C3, Align::Center);
    tile->centreY(kEntrySize.height());
    return tile;
}

Ref<Node> makeMoreLink() {
    auto link = Comm::keepAspect(make<Node>(), Qt::AlignRight | Qt::AlignVCenter);
    const auto label = link->add<BaseText>("更多", BaseText::kFit, F4, C4);
    const auto arrow = link->addChild(BaseBitMap::getBitMap("/res/global/bt_arrow_right.png"));
    arrow->setX(label->right() + kArrowGap);
    arrow->centreY(label->height());
    link->graphics().hitRect(link->localBounds()); // the label, the arrow and the gap between them
    link->setX(kWidth - kMargin - link->width());
    link->centreY(kTitleHeight);
    return link;
}

} // namespace

DemandPage::DemandPage(bool hasPartnerBar) : _scroll(make<Scroll>()) {
    _scroll->setSize(kSize.width(), kSize.height());
    _scroll->_canScrollToX = false;
    _scroll->_fastRun = true;
    _scroll->setViewPort(make<Node>());
    _body = _scroll->viewPort()->add();
    _refresh = add<PullToRefresh>(_scroll, _body, kRefresh);
    // An empty list starts again at the first block. The old grids stay until both new replies
    // have come.
    _refresh->on(PullToRefresh::REFRESH, this, [this] { requestNextBlock({}); });
    addChild(_scroll);

    qreal y = _body->addChild(makeStageEntries())->bottom();
    if (hasPartnerBar)
        y = _body->addAt<PartnerBar>({0, y})->bottom();
    _grids = _body->addAt({0, y});
    fitBody();
}

// The page chosen again during a refresh shows what it had, and no longer hears the refresh.
void DemandPage::showCached() {
    if (DemandLessonData::dataList.empty())
        return;
    // Only reached with a cache to show: cancelled without one, a first load under way would never
    // fill the page.
    _loading.cancelCallbacks();
    showBlocks(DemandLessonData::dataList);
}

// With a cache this only reports LOADED and builds nothing; the grids are filled by showCached().
void DemandPage::load() {
    if (DemandLessonData::dataList.empty())
        requestNextBlock({});
    else
        dispatch(LOADED);
}

// The service.

void DemandPage::requestNextBlock(const Value::Items &gathered) {
    // The number of replies gathered is also the key of the block to ask for: 0 for the newest, 1
    // for the hottest. errorCallback asks for the same block again and keeps the replies before
    // it, so a failure at the second does not repeat the first.
    HttpManager::DoRequest(
        {.url = AppConfig::HTTP_SERVER_ADDRESS + "/rest/lesson/list",
         .param = Value::record(
             {{"startIndex", 0}, {"endIndex", kLessonsPerBlock}, {"searchStr", ""}, {"orderKey", gathered.size()}}),
         .msgNo = ApiConfig::GET_DEMAND_LESSON,
         .pduId = AppConfig::GET_LESSON_ONLINE_LESSON_PDU,
         .needLock = !_hasBlocks,
         .waitTime = 5s,
         .onReply = {&_loading, [this, gathered](const Value &reply) { takeBlock(gathered, reply); }},
         .errorCallback = {&_loading, [this, gathered] { requestNextBlock(gathered); }},
         .funReplaceAlert = _hasBlocks ? Callback<>(&_loading, [this] { _refresh->fail(); }) : Callback<>()});
}

// The list is a copy, extended here and passed on. After the first reply its size is 1, below 2,
// so the hottest are asked for; after the second it is 2 and the blocks are shown.
void DemandPage::takeBlock(Value::Items gathered, const Value &reply) {
    gathered.push_back(reply);
    if (gathered.size() < kBlocks.size())
        return requestNextBlock(gathered);
    // Filled before LOADED goes out, so that a listener that turns to showCached() or load()
    // already finds the cache.
    DemandLessonData::dataList = gathered;
    showBlocks(gathered);
    dispatch(LOADED);
}

// The parts.

Ref<Node> DemandPage::makeStageEntries() {
    auto entries = make<Node>();
    entries->setY(bannerSize().height());
    for (const auto *name : kStages) {
        // childCount() is read before the new entry joins, so the entries stand at 0, 1 and 2
        // times the entry's width.
        const auto entry = entries->addAt({entries->childCount() * kEntrySize.width(), 0});
        entry->setName(name);
        entry->graphics().fillRect({{}, kEntrySize}, C0);
        entry->addChild(makeStageTile(name));
        onSteadyTap(*entry, *_scroll, kEntryTapTolerance, {this, [this, name] { dispatch(OPEN_LIST, name); }},
                    Sideways::Units);
    }
    return entries;
}

Ref<Node> DemandPage::makeBlock(const QString &title, const QString &name, const Value::Items &lessons) {
    auto block = make<Node>();
    const auto label = block->addAt<BaseText>({kMargin, 0}, title, kWidth / 2, F3, C3);
    label->centreY(kTitleHeight);
    opensList(*block->addChild(makeMoreLink()), name);

    // Rounded up: 4 lessons give (4 + 2) / 3 = 2 rows and a bottom of 181 + 962 = 1143. No lessons
    // give 0 rows, and the block is its title line alone.
    const auto rows = (qsizetype(lessons.size()) + kColumns - 1) / kColumns;
    const qreal bottom = kTitleHeight + qreal(rows) * kCellPitch.height();
    for (int index = 0; const auto &lesson : lessons) {
        // The fifth lesson, index 4, falls in row 1, column 1, and so at 380, 662.
        const auto [row, column] = std::div(index++, kColumns);
        const QPointF place(kMargin + column * kCellPitch.width(), kTitleHeight + row * kCellPitch.height());
        const auto cell = block->addAt<DemandFirstItem>(place, DemandRecord(lesson), *_scroll);
        cell->on(DemandFirstItem::EVENT_DISTOUTH, this, [this](const Value &record) { dispatch(OPEN_LESSON, record); });
    }
    block->graphics().fillRect({0, 0, kWidth, bottom}, C0);
    return block;
}

Ref<Node> DemandPage::makeMoreStrip() {
    auto strip = make<Node>();
    strip->graphics().fillRect({0, 0, kWidth, kMoreHeight}, C6);
    strip->add<BaseText>(LanguageManager::getString("OrderLessonInfoViewShowMoreBtnTxt"), kWidth, F3, C3, Align::Center)
        ->centreY(kMoreHeight);
    opensList(*strip, "more");
    return strip;
}

// The name goes on the node and into the payload alike, so the list can tell a block's link, "new"
// or "hot", from the strip's "more".
void DemandPage::opensList(Node &node, const QString &name) {
    node.setName(name);
    node.on(PointerEvent::Click, this, [this, name] { dispatch(OPEN_LIST, name); });
}

void DemandPage::showBlocks(const Value::Items &blocks) {
    _hasBlocks = true;
    _grids->removeChildren();
    qreal y = 0;
    for (size_t index = 0; index < std::min(blocks.size(), kBlocks.size()); ++index) {
        // A refused reply is skipped but keeps its place in the list, so the index still picks the
        // title that belongs to the next one. y stays put, and no gap is left.
        if (blocks[index]["retCode"] != HttpManager::SUCCESS_CODE)
            continue;
        const auto block = makeBlock(kBlocks[index].title, kBlocks[index].name, blocks[index]["list"].items());
        block->setY(y);
        y = _grids->addChild(block)->bottom();
    }
    const auto more = _grids->addChild(makeMoreStrip());
    more->setY(y);
    // Cleared first, since the former ground may have been taller than the new one. The ground is
    // at least as high as the app, even when no block could be shown.
    _grids->graphics().clear().fillRect({0, 0, kWidth, std::max(more->bottom(), qreal(qorin::AppHeight))}, C0);
    _refresh->finish();
    fitBody();
}

void DemandPage::fitBody() {
    // One unit more than the window, so that a short page can be pulled too.
    const QRectF extent(0, 0, kWidth, std::max(_grids->bottom(), kSize.height() + 1));
    _body->graphics().clear().fillRect(extent, C6);
    _body->setClipRect(extent);
    _scroll->update();
}

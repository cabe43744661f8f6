/*
 * Builds the student's tab and keeps its balance, badges and account data current. `init()` lays
 * out header, tiles and rows from top to bottom and listens for account changes; `entered()`
 * starts listening for closed screens, fetches the balance and the message count, and may offer
 * the head picture hint. The badges have three sources: the stored lesson data read in
 * `updateNewState()`, the part of it reread whenever a screen closes, and the service's reply for
 * the messages. The hint lives outside this view, so `destory()` has to remove it.
 */
#include "personal/InfoView.h"

#include "account/PayCenter.h"
#include "core/base/AccountData.h"
#include "core/base/ClientDataManager.h"
#include "core/base/LanguageManager.h"
#include "core/base/qorin.h"
#include "core/net/GuideManager.h"
#include "core/net/HttpManager.h"
#include "core/shell/NavManager.h"
#include "core/shell/ViewManager.h"
#include "personal/AutoInter.h"
#include "personal/BalanceLine.h"
#include "personal/HeadHint.h"
#include "platform/display/InputEvents.h"
#include "widgets/BaseText.h"
#include "widgets/HeadPicture.h"
#include "widgets/InfoItem.h"
#include "widgets/InfoListBox.h"

using namespace StyleConfig;

namespace {

constexpr qreal kHeadColumn = 266;
constexpr qreal kHeadMask = 168;
constexpr QPointF kNamePos{250, 130};
constexpr QPointF kBalancePos{250, 208};
constexpr int kColumns = 3;
// With the two dividers these add up to 359 + 1 + 360 + 1 + 359 = 1080. A changed width has to be
// made up for in another column.
constexpr qreal kTileWidths[kColumns] = {359, 360, 359};
constexpr qreal kDividerWidth = 1; // between neighbouring tiles
// The two extra units belong to the upper row's cell and hold the line between the rows.
constexpr qreal kTileRowStep = InfoListBox::kHeight + 2;
constexpr qreal kGridHeight = kTileRowStep + InfoListBox::kHeight;
constexpr qreal kBandHeight = 48;                         // of the screen's ground, between the tiles and the rows
constexpr qreal kBelowHeader = kGridHeight + kBandHeight; // where the rows begin
constexpr int kUnreadCountType = 1;

struct TileEntry {
    const char *name = nullptr;
    const char *labelKey = nullptr;
    const char *picture = nullptr;
    const char *screen = nullptr;
    bool takesUpdate = false; // the screen is handed the badge refresh
};

// In the order of `InfoView::Tile`.
constexpr TileEntry kTiles[] = {
    {"MyLesson", "MylessonTxt", "/res/global/ic_kecheng.png", "MyAppointViewList"},
    {"Review", "InfoViewListBoxLessonBackTxt", "/res/global/ic_huigu.png", "MyReviewList", true},
    {"History", "InfoViewListBoxPointHistoryTxt", "/res/global/ic_dianbo.png", "DemandHistoryListView", true},
    {"likeTeacher", "InfoViewListBoxLikeTxt", "/res/global/ic_guanzhu.png", "LikeTeacherView"},
    {"collectionLesson", "InfoViewListBoxSaveTxt", "/res/global/ic_shoucang.png", "CollectionLessonView", true},
    {"MyMessage", "InfoViewListBoxMessageTxt", "/res/global/ic_xiaoxi.png", "MyMessageView"},
};

// Gives 0, 360 and 721 for columns 0, 1 and 2: each step adds the width of a tile and the divider
// after it.
qreal tileLeft(int column) {
    qreal left = 0;
    for (int before = 0; before < column; ++before)
        left += kTileWidths[before] + kDividerWidth;
    return left;
}

// Both callers share the failure policy and differ only in `must`, which is true just when the tab
// is entered while no balance is known.
void fetchBalance(bool must) {
    PayCenter::getCoin({.must = must, .onFailure = PayCenter::OnFailure::SetUnknown});
}

} // namespace

void InfoView::init() {
    MeTab::init();
    AutoInter::hideIfLeadingOn(*this);
    addHeader();
    addTiles();
    // The rows are placed from here: the personal data at `rowsTop`, the public rows one step of
    // 150 below. The last of them ends at `rowsTop` + 598, where the lower grey area begins.
    const qreal rowsTop = kHeaderHeight + kBelowHeader;
    _setInfo = addRow(rowsTop, "mySetInfo", "/res/global/ic_ziliao_n.png",
                      {this, [] { NavManager::pushOverBar("SetInfoView"); }});
    greyBand(kHeaderHeight + kGridHeight, kBandHeight);
    greyBelow(addPublicRows(rowsTop + kRowStep));
    showAccount();
    AccountData::Dis.on(AccountData::DATA_CHANGE, this, &InfoView::onAccountChange);
    complate();
}

void InfoView::entered() {
    ViewManager::Dis.on(ViewManager::REMOVE_COMPLATE, this, &InfoView::onScreenRemoved);
    fetchBalance(!PayCenter::isBalanceKnown());
    getNewMessageNum();
    updateNewState();
    if (!AutoInter::leadOn(*this))
        offerGuide();
}

void InfoView::destory() {
    // Empty unless `showGuide()` has run. The hint is a child of `qorin::PopSp`, so it does not
    // belong to this view's own nodes.
    if (_guide)
        _guide->removeFromParent();
    MeTab::destory();
}

void InfoView::addHeader() {
    // The picture is two units larger than the rounded square that it shows through.
    _head = add<HeadPicture>(HeadPictureOptions{.maskSide = kHeadMask});
    // Centres the rounded square of 168 in a column of 266 and in the header of 400, which gives
    // (49, 116).
    _head->setPos((kHeadColumn - kHeadMask) / 2, (kHeaderHeight - kHeadMask) / 2);
    _name = addAt<BaseText>(kNamePos, "", qorin::AppWidth / 2, F1, C0, Align::Left,
                            TextOptions{.ellipsis = true, .height = F1 * 1.25 + 2});
    addAt<BalanceLine>(kBalancePos, qorin::AppWidth - kBalancePos.x())->on(PointerEvent::Click, this, [] {
        NavManager::pushOverBar("MyCoinView");
    });
}

void InfoView::addTiles() {
    const auto grid = addAt({0, kHeaderHeight});
    grid->graphics().fillRect({0, 0, qorin::AppWidth, kGridHeight}, C0);
    // The index runs through the tiles row by row and is also the `Tile` value: 4, for example, is
    // column 1 of row 1, `Teachers`. Table, enum and grid therefore have to keep the same order.
    for (int i = 0; i < TileCount; ++i) {
        const auto &entry = kTiles[i];
        const int column = i % kColumns;
        const int row = i / kColumns;
        // The upper cells are taller by the two units of `kTileRowStep`, so the dividers drawn
        // with the cell's height run on through the gap between the rows.
        const QRectF cell(tileLeft(column), row * kTileRowStep, kTileWidths[column],
                          row == 0 ? kTileRowStep : InfoListBox::kHeight);
        if (row == 0) // the line between the rows; the band follows the second directly
            grid->graphics().fillRect({cell.left(), cell.bottom() - 1, cell.width(), 1}, C7);
        // The divider stands in the unit that `tileLeft()` leaves free before the cell: at x = 359
        // and x = 720.
        if (column > 0)
            grid->graphics().fillRect({cell.left() - kDividerWidth, cell.top(), kDividerWidth, cell.height()}, C7);
        const auto &tile = _tiles.at(i) = grid->addAt<InfoListBox>(
            cell.topLeft(), entry.picture, LanguageManager::getString(entry.labelKey), cell.width());
        tile->setName(entry.name);
        tile->on(PointerEvent::Click, this, [this, i] { openTile(Tile(i)); });
    }
}

// Three tiles hand their screen a record whose "update" calls `updateNewState()`, so that the
// screen can refresh the badges of this tab. The others get an empty value.
void InfoView::openTile(Tile tile) {
    const auto &entry = kTiles[tile];
    NavManager::pushOverBar(
        entry.screen,
        entry.takesUpdate ? Value::record({{"update", Value::function({this, &InfoView::updateNewState})}}) : Value());
}

void InfoView::showAccount() {
    _name->setText(AccountData::RealName());
    _head->setAccount(AccountData::Account(), Value(AccountData::Sex()).toInt(), HeadData::kStudentRole);
}

// The cached picture may be the default for the former sex.
void InfoView::onAccountChange() {
    // Has to come before `showAccount()`, which looks the head picture up again for the same
    // account.
    HeadData::setHeadData(AccountData::Account(), {});
    showAccount();
}

// `Review` and `History` are not touched here, since their badges are set in `updateNewState()`
// alone.
void InfoView::onScreenRemoved() {
    updateUnwatchedBadges();
    fetchBalance(false);
    getNewMessageNum();
}

// The past lessons and the viewing history call this themselves, as the student leaves them.
void InfoView::updateNewState() {
    using namespace ClientDataManager;
    updateUnwatchedBadges();
    _tiles[Review]->setNew(hasLesson(KeyReview));
    _tiles[History]->setNew(hasLesson(keyDemand));
}

// The booked lessons and the liked teachers count as new as soon as their stored data is not
// empty; the collection asks for its own key.
void InfoView::updateUnwatchedBadges() {
    using namespace ClientDataManager;
    _tiles[Booked]->setNew(!getOrderLessonData().isEmpty());
    _tiles[Teachers]->setNew(!getLikeTeacherData().isEmpty());
    _tiles[Collection]->setNew(hasLesson(KeyColllection));
}

// Runs on entering and after each closed screen, so it does not lock the screen. The failure
// handler is empty: a failed count leaves the badge as it was.
void InfoView::getNewMessageNum() {
    HttpManager::DoRequest({
        .url = AppConfig::PDU_ADDRESS,
        .param = Value::record({{"accountID", AccountData::accountID()}}),
        .msgNo = ApiConfig::GET_NEW_MESSAGE_NUM_MESSAGE,
        .pduId = AppConfig::GET_NEW_MESSAGE_NUM_PDU,
        .needLock = false,
        .waitTime = 10s,
        .onReply = {this, &InfoView::onNewMessageNumBack},
        .funReplaceAlert = {this, [] {}},
    });
}

void InfoView::onNewMessageNumBack(const Value &reply) {
    const auto count = reply["jsonData"];
    // A refused reply, or one of another type, leaves the badge alone instead of clearing it. Only
    // an accepted count of 0 takes it away.
    if (reply["retCode"] == HttpManager::SUCCESS_CODE && count["type"].toInt() == kUnreadCountType)
        _tiles[Messages]->setNew(count["newMessageNum"].toInt() > 0);
}

// The stored flag is 0 until the hint has been offered. It is set before the hint shows, and the
// hint itself waits for the upload's success event.
void InfoView::offerGuide() {
    if (GuideManager::GetValFromPro(GuideManager::doSetHeadImgGuide) != 0)
        return;
    GuideManager::SetValToPro(GuideManager::doSetHeadImgGuide, 1);
    // Listens before sending, so that the event cannot come before its listener. `once` keeps
    // later uploads from showing the hint again.
    GuideManager::Dis.once(GuideManager::UPLOAD_OK, this, &InfoView::showGuide);
    GuideManager::sendObjToServer();
}

// The hole is centred on the icon of the personal data row, so `init()` must have built that row.
void InfoView::showGuide() {
    _guide = qorin::PopSp->add<HeadHint>(_setInfo->pos() + _setInfo->icon()->bounds().center());
}

/*
 * Runs an endless banner on three picture slots, however many pages there are. The scroll rests on
 * the middle slot; a timed turn or a swipe takes it to a neighbour, and showPage() then fills the
 * slots around the new page and jumps back to the middle. A press stops the timer and remembers
 * the page's link, a move forgets the link, and a release opens what is left of it. The caption's
 * visibility doubles as the updating flag, which holds back turns and swipes.
 */
#include "lessons/AdScroll.h"

#include "account/SignOn.h"
#include "core/base/AccountData.h"
#include "core/base/AppConfig.h"
#include "core/base/BitMapDataManager.h"
#include "core/base/Comm.h"
#include "core/base/StyleConfig.h"
#include "platform/device/SystemBrowser.h"
#include "platform/display/Stage.h"
#include "platform/net/Url.h"

namespace {

constexpr auto kTurnInterval = 5s;
constexpr auto kTurnTime = 1s;
constexpr int kMiddleSlot = 1;

constexpr qreal kDotRadius = 7;
constexpr qreal kDotPitch = 30;
constexpr qreal kDotsAboveBottom = 20;
constexpr qreal kIdleDotAlpha = 0.2;
constexpr qreal kCaptionMargin = 10;

// The partner's site takes the student's word, signed with the secret that it shares with the app.
QString partnerQuery() {
    const auto account = AccountData::Account();
    if (account.isEmpty())
        return "?from=web";
    // The id and the time are read once, because the signature has to cover the same values that
    // the query carries.
    const int id = AccountData::accountID();
    const auto now = qint64(Clock::wallMs() / 1000);
    return QString("?account=%1&account_id=%2&time=%3&sign=%4&from=web&n=%5")
        .arg(account, QString::number(id), QString::number(now),
             SignOn::signature(account, id, now, AppConfig::PARTNER_SIGN_ON_SECRET), Url::randomFraction());
}

// Links come from the service: only web pages are opened.
void openLink(const QString &link) {
    // The account and its signature are added only when the link equals the partner's address
    // exactly; other links go out unchanged.
    if (!link.isEmpty())
        SystemBrowser::openPage(link == AppConfig::PARTNER_SIGN_ON_URL ? link + partnerQuery() : link);
}

} // namespace

AdScroll::AdScroll(QSizeF size) : _size(size), _scroll(make<Scroll>()), _timer(kTurnInterval, {this, &AdScroll::turn}) {
    setName("banner");

    _scroll->setSize(size.width(), size.height());
    _scroll->pageScrollingEnabled = true;
    _scroll->_canScrollToY = false;
    _scroll->setViewPort(make<Node>());
    const auto strip = _scroll->viewPort()->add();
    const QRectF extent(0, 0, qreal(_slots.size()) * size.width() - 1, size.height());
    strip->graphics().hitRect(extent);
    strip->setClipRect(extent);
    // The child count is read before each picture is added, so the slots stand at 0, 1 and 2
    // widths.
    for (auto &slot : _slots)
        slot = strip->addAt<Picture>({strip->childCount() * size.width(), 0});
    addChild(_scroll);
    _scroll->on(Scroll::EFFECT_END, this, &AdScroll::onRest);

    _dots = addAt({size.width() / 2, size.height() - kDotsAboveBottom});
    _dots->setName("dots");
    _dots->setTouchable(false);
    _caption = add<BaseText>("更新中...请稍后...", BaseText::kFit, StyleConfig::F4, StyleConfig::C0);
    _caption->setPos(kCaptionMargin, size.height() - kCaptionMargin - _caption->height());
    setUpdating(false);

    on(PointerEvent::Press, this, &AdScroll::onPress);
    on(PointerEvent::Move, this, [this] { _pressedLink.clear(); });
    // The link is emptied as it is taken, so one press opens it once at most.
    on(PointerEvent::Release, this, [this] { openLink(std::exchange(_pressedLink, {})); });
}

void AdScroll::setImg(const std::vector<Page> &pages) {
    _pictures.clear();
    _links.clear();
    for (const auto &page : pages) {
        _pictures.push_back(BitMapDataManager::getBitMapData(page.picturePath));
        _links << page.link;
    }
    showPage(0);
    _timer.restart();
}

void AdScroll::setUpdating(bool updating) {
    // The caption comes first, because canTurn() reads its visibility.
    _caption->setVisible(updating);
    _scroll->_canScrollToX = canTurn();
}

void AdScroll::showPage(int page) {
    _page = page;
    for (int offset = -kMiddleSlot; const auto &slot : _slots) {
        // With five pages and page 0 on show, the slots get pages 4, 0 and 1. The test for no
        // pictures also keeps pageAt() from dividing by zero.
        slot->setImage(_pictures.empty() ? QImage() : _pictures[size_t(pageAt(offset++))]);
        if (!slot->image().isNull())
            slot->setSize(_size.width(), _size.height());
    }
    _scroll->cancelGesture();
    _scroll->setHorizontalScrollPosition(kMiddleSlot * _size.width());
    _scroll->setPage(kMiddleSlot);
    // Also after a turn during which an update began: the links work while the banner updates.
    _scroll->setTouchable(true);
    _scroll->_canScrollToX = canTurn();
    drawDots();
}

// The dots keep their pitch in design units; each is drawn about its own centre and counter-scaled there, so that it
// stays round where it stands.
void AdScroll::drawDots() {
    _dots->removeChildren();
    if (pageCount() < 2)
        return;
    for (int page = 0; page < pageCount(); ++page) {
        // The row is centred on its node: three dots stand at -30, 0 and 30.
        const auto dot = Comm::scaleToSmallSize(_dots->addAt({(page - (pageCount() - 1) / 2.0) * kDotPitch, 0}));
        dot->graphics().fillCircle({}, kDotRadius, page == _page ? StyleConfig::C0 : 0,
                                   page == _page ? 1 : kIdleDotAlpha);
    }
}

void AdScroll::turn() {
    if (!onStage() || !canTurn())
        return;
    // No swipe may start during the turn; showPage() lets the scroll take touches again.
    _scroll->setTouchable(false);
    Tween::to(_scroll->viewPort(), kTurnTime).x(-(kMiddleSlot + 1) * _size.width()).ambient().then(this, [this] {
        showPage(pageAt(1));
    });
}

void AdScroll::onPress(Event &event) {
    event.stopPropagation(); // the list around the banner must not take the finger
    _timer.stop();
    // A press while the scroll takes no input, as during a turn, gets no link; value() gives an
    // empty one when there are no pages.
    _pressedLink = _scroll->takesInput() ? _links.value(_page) : QString();
    // Heard on the stage, so that a finger lifted outside the banner also starts the timer again.
    stage().once(PointerEvent::Release, this, &AdScroll::onRelease);
}

void AdScroll::onRelease() {
    _pressedLink.clear();
    _timer.restart();
    if (_scroll->page() != kMiddleSlot)
        _scroll->setTouchable(false); // until the page has snapped into place
}

void AdScroll::onRest() {
    // Slot 2 means one page on: from page 4 of five, (4 + 1 + 5) % 5 gives page 0.
    if (!_pictures.empty())
        showPage(pageAt(_scroll->page() - kMiddleSlot));
}

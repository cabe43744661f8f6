/*
 * Fetches the agreement page on entry, cuts it into paragraphs and stacks them as text rows in a
 * scroll. The scroll is built only when a reply with text arrives; until then the view holds just
 * its top bar. A failed request is given loadRules again as its error callback.
 */
#include "account/RegRuleView.h"

#include "core/base/LanguageManager.h"
#include "core/net/HttpManager.h"
#include "widgets/ListText.h"
#include "widgets/TopBar.h"

namespace {

constexpr qreal kWindowHeight = qorin::AppHeight - TopBar::kHeight;
constexpr qreal kTopMargin = 70;
constexpr qreal kRowGap = 50;
constexpr qreal kLongestPull = 300;

// Only the first of each mark goes from a paragraph. "<p>A</p>\r\n<p>B</p>" gives "A", "B" and an
// empty last entry.
QStringList paragraphsOf(const QString &page) {
    auto paragraphs = page.split("</p>");
    for (auto &paragraph : paragraphs) {
        for (const QString mark : {"<p>", "\r\n"}) {
            if (const auto at = paragraph.indexOf(mark); at >= 0)
                paragraph.remove(at, mark.size());
        }
    }
    return paragraphs;
}

// Content 500 taller than the window gives an end of 500: positions from -300 to 800 are left
// alone, and beyond 800 the tween goes to -500. Shorter content has its end at 0.
void limitPull(Scroll &scroll, qreal contentHeight) {
    const qreal end = std::max(contentHeight - kWindowHeight, 0.0);
    if (scroll.verticalScrollPosition() < -kLongestPull)
        scroll.resetTween(0);
    else if (scroll.verticalScrollPosition() > end + kLongestPull)
        scroll.resetTween(-end);
}

} // namespace

void RegRuleView::init() {
    View::init();
    drawBackground(StyleConfig::C0);
    add<TopBar>(LanguageManager::getString("RegRuleTitleTxt"), TopBarOptions{.onBack = {this, &RegRuleView::close}});
    complate();
}

void RegRuleView::loadRules() {
    HttpManager::DoRequest({
        .url = AppConfig::REG_RULE_URL,
        .msgNo = ApiConfig::GET_REG_RULE_MESSAGE,
        .waitTime = 5s,
        .onReply = {this, &RegRuleView::showRules},
        .errorCallback = {this, &RegRuleView::loadRules},
    });
}

void RegRuleView::showRules(const Value &page) {
    if (page.toText().isEmpty())
        return;
    const auto scroll = make<Scroll>();
    qreal bottom = kTopMargin;
    for (const auto &paragraph : paragraphsOf(page.toText())) {
        // The height includes the gap, so paragraphs measuring 100 and 40 sit at 70 and 220, and
        // bottom ends at 310.
        const qreal height = ListText::measure(paragraph) + kRowGap;
        _rows.emplace_back(make<ListText>(height, scroll, paragraph))->setY(bottom);
        bottom += height;
    }

    const auto content = make<Node>();
    content->graphics().hitRect({0, 0, qorin::AppWidth - 1, bottom});
    scroll->setY(TopBar::kHeight);
    scroll->setSize(qorin::AppWidth, kWindowHeight);
    scroll->setViewPort(content);
    scroll->_fastRun = true;
    scroll->on(Scroll::EFFECT_SCROLL, this, [window = scroll.get(), bottom] { limitPull(*window, bottom); });
    // Sent once by hand, so the scroll listeners run before the first movement.
    addChild(scroll)->dispatch(Scroll::EFFECT_SCROLL);
}

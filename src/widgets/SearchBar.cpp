/*
 * Slides a search field in over a screen and removes it after a confirmed text, a tap below it or
 * the departure of the screen. open() puts the bar on the input layer, ties its life to the
 * screen's and focuses the field once the slide has ended. Typing is copied to `searchTxt` and
 * announced as TXT_CHANGE. Each way out but the screen's own removal goes through close(), which
 * announces CLOSE.
 */
#include "widgets/SearchBar.h"

#include "core/base/LanguageManager.h"
#include "core/base/qorin.h"
#include "platform/display/Stage.h"
#include "platform/display/Tween.h"
#include "widgets/BaseBtn.h"
#include "widgets/Form.h"

namespace {

constexpr qreal kHeight = 150;
constexpr qreal kLineY = 148;
constexpr qreal kInputX = 30;
constexpr QSizeF kInputSize{850, 105};
// Given in the input's own coordinates, so its left edge is 120 - 30 = 90.
constexpr QRectF kField{120 - kInputX, 0, 740, kInputSize.height()}; // 120 from the screen's edge
constexpr qreal kButtonX = 900;
constexpr QSizeF kButtonSize{140, 100};
constexpr auto kSlide = 300ms;

} // namespace

Ref<SearchBar> SearchBar::open(Node *screen, const QString &defaultTxt, std::optional<qreal> coverHeight) {
    auto bar = qorin::InputSp->add<SearchBar>(defaultTxt);
    bar->coverTabBar(coverHeight.value_or(qorin::AppHeight - kHeight));
    // It lies on the input layer, above every screen: left behind, it would cover whatever comes next.
    screen->on(RemovedFromStage, bar.get(), &Node::removeFromParent);
    qorin::SwapSp->on(Added, bar.get(), [bar = bar.get()] { // another screen is about to cover this one
        // Closing first sends CLOSE; the removal then follows at once instead of waiting for the
        // slide.
        bar->close();
        bar->removeFromParent();
    });
    Tween::to(bar->_header, kSlide).y(0).then(bar->_searchInput.get(), &BaseInput::focus);
    return bar;
}

SearchBar::SearchBar(const QString &defaultTxt) : _header(addAt({0, -kHeight})) {
    graphics().hitRect({0, 0, qorin::AppWidth, qorin::AppHeight});
    _header->graphics().fillRect({0, 0, qorin::AppWidth, kHeight}, StyleConfig::C6);
    _header->graphics().fillRect({0, kLineY, qorin::AppWidth, 1}, StyleConfig::C5);
    _header->setKeepsFocus(true);

    _searchInput = _header->addAt<BaseInput>({kInputX, 0}, InputOptions{.size = kInputSize,
                                                                        .icon = "/res/global/ic_search_n.png",
                                                                        .iconChose = "/res/global/ic_search_s.png",
                                                                        .defaultTxt = defaultTxt,
                                                                        .field = kField});
    _searchInput->centreY(kHeight);
    // Filled in before the listener is attached, so the starting text raises no TXT_CHANGE.
    _searchInput->setText(searchTxt);
    _searchInput->on(BaseInput::CHANGE, this, [this] {
        searchTxt = _searchInput->text();
        dispatch(TXT_CHANGE);
    });

    const auto button =
        _header->addAt<BaseBtn>({kButtonX, 0}, kButtonSize, LanguageManager::getString("global_searchTxt"));
    button->centreY(kHeight);
    button->on(PointerEvent::Click, this, &SearchBar::confirm);
    stage().on(KeyEvent::Down, this, [this](const KeyEvent &key) {
        if (key.code == KeyEvent::Enter)
            confirm();
    });
}

// The tab bar lies above the input layer, so the area that closes the bar goes onto the pop-up layer.
void SearchBar::coverTabBar(qreal height) {
    const auto cover = qorin::PopSp->add();
    // Starts at the header's lower edge, so taps on the field and button do not land on it.
    cover->graphics().hitRect({0, kHeight, qorin::AppWidth, height});
    cover->on(PointerEvent::Click, this, &SearchBar::close);
    on(RemovedFromStage, this, [this, cover] {
        // The cover is on another layer and would not leave together with the bar.
        cover->removeFromParent();
        cancelCallbacks();
    });
}

void SearchBar::confirm() {
    // Enter can still arrive while the header slides out; testing `_closed` first skips the form
    // check then.
    if (!_closed && Form::check({{!_searchInput->text().isEmpty(), "global_searchNull", _searchInput}}))
        close();
}

void SearchBar::close() {
    // Several paths lead here, and a later call ends at this line, so the slide and CLOSE happen
    // once.
    if (std::exchange(_closed, true))
        return;
    _searchInput->field().setEditable(false);
    Tween::to(_header, kSlide).y(-kHeight).then(this, &Node::removeFromParent);
    dispatch(CLOSE);
}

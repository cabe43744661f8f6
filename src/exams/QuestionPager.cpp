/*
 * Turns the pages of a paper with two scroll windows that change roles at each turn. Taps and
 * swipes both go through the strip, which calls `slideTo`; this keeps the chosen number and
 * `_index` together. `slideTo` locks input, fills the incoming window and starts the slide, and
 * `endSlide` empties the outgoing one and unlocks. A press starts collecting points, and the fifth
 * decides between turning and scrolling.
 */
#include "exams/QuestionPager.h"

#include "core/base/StyleConfig.h"
#include "core/base/qorin.h"
#include "core/shell/LockScreenManager.h"
#include "platform/display/Stage.h"

namespace {

constexpr qreal kWidth = qorin::AppWidth;
constexpr auto kSlideTime = 500ms;
constexpr size_t kDecidingPoints = 5;

// A question keeps its shape on a screen that stretches the design unevenly, and still spans the screen's width: it is
// drawn taller, or less tall, and its window scrolls over what it is then.
void fillWidth(Node &clip) {
    // The height's scale is worked out from `scaleX`, which stays as it is, so filling a page
    // again with the same clip does not add up corrections.
    const auto correction = Stage::instance().aspectCorrection();
    clip.setScale(clip.scaleX(), clip.scaleX() * correction.height() / correction.width());
}

} // namespace

// `_scrollsVertically` reads the member `_options`, which is declared before it; the argument has
// been moved from by then.
QuestionPager::QuestionPager(QuestionList questions, PagerOptions options)
    : _questions(std::move(questions)), _options(std::move(options)), _scrollsVertically(_options.scrollsAtFirst) {
    std::vector<IndexStrip::Entry> entries;
    for (const auto &question : _questions) {
        entries.push_back({int(entries.size()) + 1,
                           _options.colorOf ? _options.colorOf(*question) : IndexQuestionBtn::kDefaultColor});
    }
    graphics().fillRect({0, _options.stripHeight, kWidth, _options.lineHeight}, StyleConfig::C5);
    _strip = add<IndexStrip>(QSizeF(kWidth, _options.stripHeight), entries,
                             Callback<int>(this, &QuestionPager::slideTo), _options.reveal, _options.stripEnd);
    _spare = addWindow();
    _spare->setVisible(false);
    _window = addWindow();
    // This comes after both windows exist, since it fits each of them.
    setHeight(_options.height);
    on(RemovedFromStage, this, &QuestionPager::releaseClips);
}

Ref<ExamQuestion> QuestionPager::question() const {
    return _questions.empty() ? nullptr : _questions[_index];
}

void QuestionPager::show() {
    fill(*_window);
    dispatch(SHOWN);
}

void QuestionPager::setHeight(qreal height) {
    _options.height = height;
    setClipRect({0, 0, kWidth, height});
    fit(*_window);
    fit(*_spare);
}

// The pages.

Ref<Scroll> QuestionPager::addWindow() {
    const auto window = make<Scroll>();
    window->setViewPort(make<Node>());
    window->setWidth(kWidth);
    window->setY(_options.stripHeight + _options.lineHeight);
    window->_canScrollToX = false;
    window->_canScrollToY = _scrollsVertically;
    window->on(PointerEvent::Press, this, &QuestionPager::beginGesture);
    window->on(Scroll::EFFECT_END, this, [this] { setScrollsVertically(false); });
    return addChild(window);
}

void QuestionPager::fill(Scroll &window) {
    auto &page = *window.viewPort();
    page.removeChildren();
    if (const auto shown = question()) {
        if (shown->pageClip) {
            fillWidth(*shown->pageClip);
            page.addChild(shown->pageClip);
        }
        if (_options.decorate)
            _options.decorate(page, *shown);
    }
    // The window is reused, so a gesture left from its former page must end before the position
    // returns to the top.
    window.cancelGesture();
    window._canScrollToY = _scrollsVertically;
    window.setVerticalScrollPosition(0);
    fit(window);
}

// A page is a little higher than its window at least, so that it always gives under a drag.
void QuestionPager::fit(Scroll &window) const {
    // With a height of 1450 the window starts at 182 and is 1268 high, and the hit area is 1269.
    // `clear` drops the former area, which would otherwise keep the page too high after the pager
    // shrinks. The last line pulls back a position that now lies beyond the page's end.
    auto &page = *window.viewPort();
    window.setHeight(std::max(0.0, _options.height - window.y()));
    page.graphics().clear().hitRect({0, 0, kWidth, window.height() + 1});
    window.update();
    window.setVerticalScrollPosition(std::min(window.verticalScrollPosition(), page.height() - window.height()));
}

// A closing screen empties every node that is still inside it.
void QuestionPager::releaseClips() {
    _window->viewPort()->removeChildren();
    _spare->viewPort()->removeChildren();
}

// A higher index comes in from the right, a lower one from the left.
void QuestionPager::slideTo(int index) {
    const qreal side = index > _index ? kWidth : -kWidth;
    LockScreenManager::Lock(false);
    _index = index;
    // Listeners already get the new question from `question()`, while `window()` still gives the
    // old page.
    dispatch(TURNING);

    // From here `_spare` is the page that leaves and `_window` the one that comes.
    std::swap(_window, _spare);
    fill(*_window);
    _window->setX(side);
    _window->setVisible(true);
    Tween::to(_spare, kSlideTime).x(-side).ease(Ease::QuadOut);
    Tween::to(_window, kSlideTime).x(0).ease(Ease::QuadOut).then(this, &QuestionPager::endSlide);
}

void QuestionPager::endSlide() {
    _spare->viewPort()->removeChildren();
    _spare->setVisible(false);
    LockScreenManager::UnLock();
    dispatch(SHOWN);
}

// The finger.

void QuestionPager::beginGesture() {
    // The list starts anew with the press, so four moves are needed for a decision. A release
    // before that takes the move listener off, and the touch neither turns nor scrolls.
    mousePos = {stage().pointerPosition()};
    stage().on(PointerEvent::Move, this, &QuestionPager::followGesture);
    stage().once(PointerEvent::Release, this, [this] { stage().off(PointerEvent::Move, this); });
}

void QuestionPager::followGesture() {
    mousePos.push_back(stage().pointerPosition());
    if (mousePos.size() < kDecidingPoints)
        return;
    stage().off(PointerEvent::Move, this);
    const QPointF travel = mousePos.back() - mousePos.front();
    // Equal travel both ways counts as vertical.
    if (std::abs(travel.x()) > std::abs(travel.y())) {
        // The page's scroll ends here, without a throw.
        _window->cancelGesture();
        setScrollsVertically(false);
        // A finger moving left asks for the next question. At either end the position falls
        // outside the row, and the strip ignores it.
        turnTo(_index + (travel.x() < 0 ? 1 : -1));
    } else {
        setScrollsVertically(true);
        dispatch(VERTICAL_DRAG, Value::record({{"down", travel.y() > 0}}));
    }
}

// Both windows get the flag, because the spare one is shown next.
void QuestionPager::setScrollsVertically(bool scrolls) {
    _scrollsVertically = scrolls;
    _window->_canScrollToY = scrolls;
    _spare->_canScrollToY = scrolls;
}

/*
 * Lays a top bar and a delete bar over the screen and keeps them in step with the list. The
 * buttons change only the list or call `onDelete`; the list's `SELECT_CHANGE` then leads to
 * `followList`, which shows or hides the bars and refreshes their texts. The ticks themselves stay
 * in the list, so nothing here has to be reset between two uses.
 */
#include "widgets/ListEditMode.h"

#include "core/base/Comm.h"
#include "core/base/LanguageManager.h"
#include "core/base/qorin.h"
#include "widgets/PopMessageManager.h"

using namespace StyleConfig;
using LanguageManager::getString;

namespace {

constexpr qreal kTopBarHeight = 148; // the top bar's own line stays in view
constexpr qreal kMargin = 32;
constexpr qreal kLabelWidth = 170;

} // namespace

ListEditMode::ListEditMode(Ref<RecycledList> list, EditOptions options)
    : _list(std::move(list)), _options(std::move(options)) {
    setVisible(false);
    buildTopBar();
    buildDeleteBar();
    _list->on(RecycledList::SELECT_CHANGE, this, &ListEditMode::followList);
}

void ListEditMode::buildDeleteBar() {
    const auto bar =
        addAt<BaseBtn>({0, qorin::AppHeight - _options.barHeight}, QSizeF(qorin::AppWidth, _options.barHeight),
                       getString("global_del"), _options.barStyle);
    if (!_options.barTolerance)
        return bar->on(PointerEvent::Click, this, &ListEditMode::deleteTicked);

    struct Press {
        QPointF at;
        bool cancelled = false;
    };
    // Shared by the three handlers below, which outlive this function.
    const auto press = make<Press>();
    // Assigning a fresh `Press` also clears `cancelled` from the press before.
    bar->on(PointerEvent::Press, this, [bar = bar.get(), press] { *press = {bar->pointer()}; });
    bar->on(PointerEvent::Move, this, [this, bar = bar.get(), press] {
        const auto travel = bar->pointer() - press->at;
        // The larger of the two directions decides. With a tolerance of 20, a travel of 5 by 21
        // cancels and one of 20 by 20 does not. Moving back does not revive the press.
        if (!press->cancelled && std::max(std::abs(travel.x()), std::abs(travel.y())) > *_options.barTolerance) {
            press->cancelled = true;
            bar->setActive(); // drawn as it is at rest
        }
    });
    bar->on(PointerEvent::Click, this, [this, press] {
        if (!press->cancelled)
            deleteTicked();
    });
}

void ListEditMode::buildTopBar() {
    graphics().fillRect({0, 0, qorin::AppWidth, kTopBarHeight}, C6);
    _title = add<BaseText>(getString("choseXX", 0), qorin::AppWidth, F1, C2, Align::Center,
                           TextOptions{.bold = _options.boldTitle});
    _title->centreY(kTopBarHeight);

    const auto addAction = [this](const QString &key, qreal x, Align align) {
        auto label = addAt<BaseText>({x, 0}, getString(key), kLabelWidth, F1, C1, align);
        label->centreY(kTopBarHeight);
        Comm::drawClickArea(label);
        Comm::addClickScaleEffect(label);
        return label;
    };
    addAction(_options.cancelKey, kMargin, Align::Left)->on(PointerEvent::Click, this, [this] {
        _list->setEditing(false);
    });
    _selectAll = addAction(_options.selectAllKey, qorin::AppWidth - kMargin - kLabelWidth, Align::Right);
    _selectAll->on(PointerEvent::Click, this, &ListEditMode::toggleAll);
}

void ListEditMode::followList() {
    const bool editing = _list->isEditing();
    // The bars' visibility records which mode was last applied, so the height changes once per
    // switch and not with each tick. With a bar of 150, a list of 1000 becomes 850 and later 1000
    // again. This is why the constructor hides the bars before it listens.
    if (editing != isVisible()) {
        setVisible(editing);
        _list->setHeight(_list->height() + (editing ? -_options.barHeight : _options.barHeight));
        _list->setRefreshEnabled(!editing || _options.allowsRefresh);
    }
    if (!editing)
        return;
    _title->setText(_options.title.isEmpty() ? getString("choseXX", _list->selected().size()) : _options.title);
    _selectAll->setText(getString(offersUntickAll() ? _options.untickAllKey : _options.selectAllKey));
}

bool ListEditMode::offersUntickAll() const {
    // The count is checked because in an empty list zero ticked rows would equal zero rows, and
    // the label would offer to untick nothing.
    return _options.canUntickAll && _list->count() > 0 && std::ssize(_list->selected()) == _list->count();
}

void ListEditMode::toggleAll() {
    // Uses the same test as the label, so the tap does what the label says. With `canUntickAll`
    // off it ticks all rows each time.
    _list->setSelected(_list->records(), !offersUntickAll());
}

void ListEditMode::deleteTicked() {
    if (const auto ticked = _list->selected(); ticked.empty())
        PopMessageManager::addMessage(_options.nothingChosen);
    else
        _options.onDelete(ticked);
}

/*
 * Shows the chat's records in a recycled list, with a position bar drawn beside it. The
 * constructor and `append` both put record indexes into `_headsDue`, hand the records to the list,
 * bring it to its end and empty the set again. The rows from `makeRow` consult that set, and their
 * picture taps are dispatched again from this box. Each scroll event redraws the bar.
 */
#include "classroom/chat/ChatHistory.h"

#include "classroom/chat/IMMessageList.h"

#include <algorithm>
#include <limits>

namespace {

constexpr QRectF kWindow{32, 0, 1134, 360};
constexpr QRectF kTrack{1168, 30, 5, 280};
// Larger than any content, so as a scroll target it means the bottom.
constexpr qreal kEnd = std::numeric_limits<qreal>::max();

} // namespace

ChatHistory::ChatHistory(const Value::Items &records, const Callback<> &onClose) : ChatBox(kWindow.height()) {
    _list = addAt<RecycledList>(kWindow.topLeft(), ListOptions{.size = kWindow.size(),
                                                               .makeRow = [this] { return makeRow(); },
                                                               .heightOf = IMMessageList::heightOf,
                                                               .refresh = std::nullopt,
                                                               .backTopAfter = std::nullopt,
                                                               .fastRun = false});
    _positionBar = add();
    addArrow("closeHistory", "/res/global/im_arrow_bottom-09.png", onClose);
    // Connected once the bar exists but before the records go in, so that the opening scroll can
    // already draw it.
    _list->scroll().on(Scroll::EFFECT_SCROLL, this, &ChatHistory::drawPositionBar);
    for (const auto &record : records)
        _headsDue.insert(ChatRecord(record).index());
    _list->setRecords(records, kEnd);
    _headsDue.clear();
}

void ChatHistory::append(const ChatRecord &record) {
    _headsDue.insert(record.index());
    _list->appendRecords({record.value()});
    _list->scrollTo(kEnd);
    _headsDue.clear();
}

Ref<ListRow> ChatHistory::makeRow() {
    // The row gets a test and not an answer, because `_headsDue` changes after the row is made.
    const auto row =
        make<IMMessageList>([this](const ChatRecord &record) { return _headsDue.contains(record.index()); });
    row->on(IMMessageList::PIC_CLICK, this, [this](const Value &tap) { dispatch(IMMessageList::PIC_CLICK, tap); });
    return row;
}

qreal ChatHistory::contentHeight() const {
    return _list->scroll().viewPort()->height();
}

void ChatHistory::drawPositionBar() {
    _positionBar->graphics().clear();
    if (_list->count() == 0)
        return;
    // Content 784 high gives a bar of 280 * 280 / 784 = 100. At position 212 the way is 212 / (784
    // - 360) = 0.5, so the bar starts at 30 + 0.5 * 180 = 120.
    const qreal length = kTrack.height() * kTrack.height() / contentHeight();
    // The clamp keeps the bar on its track when the position lies outside the content's range.
    const qreal way = std::clamp(_list->position() / (contentHeight() - kWindow.height()), 0.0, 1.0);
    _positionBar->graphics().fillRect(
        {kTrack.left(), kTrack.top() + way * (kTrack.height() - length), kTrack.width(), length}, StyleConfig::C5);
}

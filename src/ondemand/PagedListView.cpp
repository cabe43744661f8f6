#include "ondemand/PagedListView.h"

#include "core/base/qorin.h"

void PagedListView::destory() {
    dropRequest();
    View::destory();
}

void PagedListView::addList(qreal top, ListOptions options) {
    options.size = {qorin::AppWidth, qorin::AppHeight - top};
    options.background = StyleConfig::C0;
    options.bareWhenEmpty = true;
    options.backTopAfter = 0.5;
    _list = addAt<RecycledList>({0, top}, std::move(options));
    _list->on(RecycledList::NEXT_PAGE, this, [this] { send(Fetch::NextPage); });
    _list->on(RecycledList::REFRESH, this, &PagedListView::refresh);
}

void PagedListView::refresh() {
    _list->pageFailed(); // a page that is still on its way is given up
    send(Fetch::Refresh);
}

void PagedListView::restart() {
    _list->clear();
    send(Fetch::FirstPage);
}

void PagedListView::showPage(Fetch fetch, const Value::Items &records) {
    if (fetch == Fetch::NextPage)
        _list->appendRecords(records);
    else
        _list->setRecords(records);
}

void PagedListView::send(Fetch fetch) {
    const auto rules = paging();
    if (!rules.firstReplyCounts)
        dropRequest();
    // A refresh forgets the records that have come; a page asked for before any reply has come is their first again.
    _startsOver = fetch != Fetch::NextPage || (rules.firstReplyCounts && _startsOver);
    const Fetch shows = _startsOver && fetch == Fetch::NextPage ? Fetch::Refresh : fetch;
    auto request = pageRequest(shows == Fetch::NextPage ? _list->count() : 0);
    request.needLock = fetch == Fetch::FirstPage || (fetch == Fetch::NextPage && rules.locksNextPage)
                       || (fetch == Fetch::Refresh && !rules.quietRefresh);
    request.waitTime = rules.waitTime;
    // Without the first-reply rule every earlier request has been dropped, so this one's round is always current.
    const auto isCurrent = [this, round = _round] { return round == _round; };
    request.onReply = {&_requestOwner, [this, fetch, shows, isCurrent, rules](const Value &reply) {
                           if (!isCurrent())
                               return;
                           ++_round;
                           const auto records = recordsOf(reply);
                           if (records || !rules.forgetsAtRefresh)
                               _startsOver = false;
                           if (records)
                               showPage(shows, *records);
                           else
                               onRefused(fetch);
                       }};
    if (fetch == Fetch::Refresh && rules.quietRefresh)
        request.funReplaceAlert = {&_requestOwner, [this] { _list->refreshFailed(); }};
    else if (rules.retries)
        request.errorCallback = {&_requestOwner, [this, fetch] { send(fetch); }};
    else
        request.errorCallback = {&_requestOwner, [this, fetch, isCurrent, rules] {
                                     if (!isCurrent())
                                         return;
                                     if (!rules.forgetsAtRefresh)
                                         _startsOver = false;
                                     giveUp(fetch);
                                 }};
    _requests.push_back(HttpManager::DoRequest(request));
}

void PagedListView::giveUp(Fetch fetch) {
    if (fetch == Fetch::Refresh)
        _list->refreshFailed();
    else if (fetch == Fetch::NextPage)
        _list->pageFailed();
}

// Where the first reply counts, the requests run their course and only the screen stops hearing of them: their lock
// lasts until they end, and a failure still shows its alert.
void PagedListView::dropRequest() {
    const auto requests = std::exchange(_requests, {});
    if (!paging().firstReplyCounts) {
        for (const auto id : requests)
            HttpManager::cancel(id);
    }
    _requestOwner.cancelCallbacks();
}

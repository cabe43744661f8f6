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
    if (rules.latestCounts)
        dropRequest();
    auto request = pageRequest(fetch == Fetch::NextPage ? _list->count() : 0);
    request.needLock = fetch == Fetch::FirstPage || (fetch == Fetch::NextPage && rules.locksNextPage)
                       || (fetch == Fetch::Refresh && !rules.quietRefresh);
    request.waitTime = rules.waitTime;
    request.onReply = {&_requestOwner, [this, fetch](const Value &reply) {
                           _requestOwner.cancelCallbacks(); // any other request still out is heard of no more
                           if (const auto records = recordsOf(reply))
                               showPage(fetch, *records);
                           else
                               onRefused(fetch);
                       }};
    if (fetch == Fetch::Refresh && rules.quietRefresh)
        request.funReplaceAlert = {&_requestOwner, [this] { _list->refreshFailed(); }};
    else if (rules.retries)
        request.errorCallback = {&_requestOwner, [this, fetch] { send(fetch); }};
    else
        request.errorCallback = {&_requestOwner, [this, fetch] { giveUp(fetch); }};
    _request = HttpManager::DoRequest(request);
}

void PagedListView::giveUp(Fetch fetch) {
    if (fetch == Fetch::Refresh)
        _list->refreshFailed();
    else if (fetch == Fetch::NextPage)
        _list->pageFailed();
}

void PagedListView::dropRequest() {
    if (paging().latestCounts)
        HttpManager::cancel(_request);
    _requestOwner.cancelCallbacks();
}

#include "ondemand/PagedListView.h"

#include "core/base/qorin.h"

void PagedListView::destory() {
    dropRequest();
    View::destory();
}

void PagedListView::addList(qreal top, std::function<Ref<ListRow>()> makeRow, bool fastRun) {
    _list = addAt<RecycledList>({0, top}, ListOptions{.size = {qorin::AppWidth, qorin::AppHeight - top},
                                                      .makeRow = std::move(makeRow),
                                                      .background = StyleConfig::C0,
                                                      .backTopAfter = 0.5,
                                                      .fastRun = fastRun});
    _list->on(RecycledList::NEXT_PAGE, this, [this] { send(Fetch::NextPage); });
    _list->on(RecycledList::REFRESH, this, [this] {
        _list->pageFailed(); // a page that is still on its way is given up
        send(Fetch::Refresh);
    });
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
    dropRequest();
    auto request = pageRequest(fetch == Fetch::NextPage ? _list->count() : 0);
    request.needLock = fetch == Fetch::FirstPage || (fetch == Fetch::NextPage && locksForNextPage());
    request.waitTime = 5s;
    request.onReply = {&_requestOwner, [this, fetch](const Value &reply) {
                           if (const auto records = recordsOf(reply))
                               showPage(fetch, *records);
                           else
                               onRefused(fetch);
                       }};
    if (fetch == Fetch::Refresh)
        request.funReplaceAlert = {&_requestOwner, [this] { _list->refreshFailed(); }};
    else
        request.errorCallback = {&_requestOwner, [this, fetch] { send(fetch); }};
    _request = HttpManager::DoRequest(request);
}

void PagedListView::dropRequest() {
    HttpManager::cancel(_request);
    _requestOwner.cancelCallbacks();
}

/*
 * Works on its own copy of the request, so the caller's request keeps its lock setting.
 */
#include "core/shell/ListRefresh.h"

#include "widgets/RecycledList.h"

HttpManager::RequestId ListRefresh::send(HttpManager::Request request, RecycledList &list) {
    request.needLock = false;
    request.funReplaceAlert = {&list, &RecycledList::refreshFailed};
    return HttpManager::DoRequest(request);
}

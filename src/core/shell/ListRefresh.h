// A list's pull to refresh goes to the service quietly: input stays free, and a failure shows in the list's error
// strip, with no alert.
#pragma once

#include "core/net/HttpManager.h"

class RecycledList;

namespace ListRefresh {

// Sends the request as that list's refresh; its reply goes where the request says.
HttpManager::RequestId send(HttpManager::Request request, RecycledList &list);

} // namespace ListRefresh

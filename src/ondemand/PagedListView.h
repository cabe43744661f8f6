// A screen whose list comes from the service page by page and can be pulled to refresh. By default only the latest
// request counts: a new one ends the reply, the failure and the retry of the one before. A list may instead let every
// request go out and take the first reply that comes.
#pragma once

#include "core/net/HttpManager.h"
#include "core/shell/View.h"
#include "widgets/RecycledList.h"

class PagedListView : public View {
public:
    void destory() override;

protected:
    enum class Fetch { FirstPage, NextPage, Refresh };

    // Where the lists' requests differ.
    struct Paging {
        Duration waitTime = 5s;   // none: the request waits as long as it takes
        bool retries = true;      // OK on the failure alert asks for the same page again
        bool quietRefresh = true; // a refresh neither locks input nor alerts: its strip tells of a failure
        bool locksNextPage = true;
        // Requests sent while others are out go out too; the first reply among them is used and the rest dropped.
        bool firstReplyCounts = false;
        // A refresh forgets the records that have come as it goes out, not when its reply is used: after a failure or
        // a refusal the next page, too, starts from the first record.
        bool forgetsAtRefresh = false;
    };

    using View::View;

    // The list reaches from `top` to the bottom of the screen, on white, with the back-to-top button after half a
    // window; `options` gives the rest.
    void addList(qreal top, ListOptions options);
    [[nodiscard]] const Ref<RecycledList> &list() const { return _list; }
    // Drops the rows and asks for the first page.
    void restart();
    // Asks for the first page again; the rows stay until it comes.
    void refresh();

    // The address, the body and the reply number.
    [[nodiscard]] virtual HttpManager::Request pageRequest(int startIndex) const = 0;
    // The records of a reply; nothing when the service has refused.
    [[nodiscard]] virtual std::optional<Value::Items> recordsOf(const Value &reply) const = 0;
    [[nodiscard]] virtual Paging paging() const { return {}; }
    virtual void showPage(Fetch fetch, const Value::Items &records);
    // By default, as after a failure that is not retried: the list takes its next pull or page.
    virtual void onRefused(Fetch fetch) { giveUp(fetch); }

private:
    void send(Fetch fetch);
    void giveUp(Fetch fetch);
    void dropRequest();

    Ref<RecycledList> _list;
    std::vector<HttpManager::RequestId> _requests; // given up when the screen goes; those that have ended are no matter
    int _round = 0;                                // counts the replies used
    bool _startsOver = false;                      // from a first page or a refresh until a reply is used
    Owner _requestOwner;
};

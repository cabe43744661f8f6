// A screen whose list comes from the service page by page and can be pulled to refresh. Only the latest request
// counts: a new one ends the reply, the failure and the retry of the one before.
#pragma once

#include "core/net/HttpManager.h"
#include "core/shell/View.h"
#include "widgets/RecycledList.h"

class PagedListView : public View {
public:
    void destory() override;

protected:
    enum class Fetch { FirstPage, NextPage, Refresh };

    using View::View;

    // The list reaches from `top` to the bottom of the screen.
    void addList(qreal top, std::function<Ref<ListRow>()> makeRow, bool fastRun);
    [[nodiscard]] const Ref<RecycledList> &list() const { return _list; }
    // Drops the rows and asks for the first page.
    void restart();

    // The address, the body and the reply number.
    [[nodiscard]] virtual HttpManager::Request pageRequest(int startIndex) const = 0;
    // The records of a reply; nothing when the service has refused.
    [[nodiscard]] virtual std::optional<Value::Items> recordsOf(const Value &reply) const = 0;
    [[nodiscard]] virtual bool locksForNextPage() const { return true; }
    virtual void showPage(Fetch fetch, const Value::Items &records);
    virtual void onRefused(Fetch fetch) = 0;

private:
    void send(Fetch fetch);
    void dropRequest();

    Ref<RecycledList> _list;
    HttpManager::RequestId _request = 0;
    Owner _requestOwner;
};

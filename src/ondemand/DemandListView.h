// All on-demand lessons, with a search box and a filter bar. The parameter's `action` names the entry of the lessons
// tab that was tapped, which decides the starting filter; with `needSoftKeyBoard` the search entry starts the typing.
#pragma once

#include "ondemand/CatalogueHeader.h"
#include "ondemand/PagedListView.h"

class DemandListView : public PagedListView {
public:
    static constexpr auto ModName = "DemandListView";

    explicit DemandListView(Value param) : DemandListView(ModName, "DemandDetailView", std::move(param)) {}

    void init() override;
    void entered() override;

protected:
    DemandListView(QString modName, QString detailName, Value param)
        : PagedListView(std::move(modName), std::move(param)), _detailName(std::move(detailName)) {}

private:
    [[nodiscard]] HttpManager::Request pageRequest(int startIndex) const override;
    [[nodiscard]] std::optional<Value::Items> recordsOf(const Value &reply) const override;
    void onRefused(Fetch fetch) override;

    void newQuery();
    void openLesson(const Value &record);

    QString _detailName;
    Ref<CatalogueHeader> _header;
};

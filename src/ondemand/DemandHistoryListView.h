// The viewing history: the on-demand lessons that the student has played or bought.
#pragma once

#include "ondemand/SavedLessonsView.h"

class DemandHistoryListView final : public SavedLessonsView {
public:
    static constexpr auto ModName = "DemandHistoryListView";

    explicit DemandHistoryListView(Value param);

private:
    [[nodiscard]] HttpManager::Request pageRequest(int startIndex) const override;
    [[nodiscard]] Value::Items lessonsOf(const Value &reply) const override;
    [[nodiscard]] HttpManager::Request removeRequest(const QString &lessonIds) const override;
};

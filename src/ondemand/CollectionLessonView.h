// The on-demand lessons that the student has collected. A lesson that is un-collected on its detail leaves the list.
#pragma once

#include "ondemand/SavedLessonsView.h"

class CollectionLessonView final : public SavedLessonsView {
public:
    static constexpr auto ModName = "CollectionLessonView";

    explicit CollectionLessonView(Value param);

private:
    [[nodiscard]] HttpManager::Request pageRequest(int startIndex) const override;
    [[nodiscard]] Paging paging() const override { return {.locksNextPage = false}; }
    [[nodiscard]] Value::Items lessonsOf(const Value &reply) const override;
    [[nodiscard]] HttpManager::Request removeRequest(const QString &lessonIds) const override;
    void open(const SavedLesson &lesson) override;
    void drop(const Value::Items &records) override;
    void delteFromDetail() { drop({_detailItem}); }

    Value _detailItem; // the lesson that was opened last
};

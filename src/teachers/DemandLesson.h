// An on-demand lesson among those of one teacher. It is the on-demand list's row, with its own limits for a tap, and it
// keeps the play count with which the lesson was first shown.
#pragma once

#include "lessons/DemandRecord.h"
#include "ondemand/FastDemandLessonList.h"
#include "widgets/RecordMemo.h"

class DemandLesson final : public FastDemandLessonList {
public:
    using Memo = RecordMemo<QString>;

    // What a tap may not move by 10 units, beside the finger's way across: the list, or, under the teacher page's
    // folding header, where the list stands still while the finger drags, the finger's way up and down too.
    enum class Travel { OfList, OfFinger };

    // The rows of one list share `shown`.
    explicit DemandLesson(std::shared_ptr<Memo> shown, Travel travel);

    // Marks the lesson as read and opens it on the detail screen of this name.
    static void open(const DemandRecord &lesson, const QString &detailName);

private:
    void showList() override;

    std::shared_ptr<Memo> _shown;
};

// An on-demand lesson among those of one teacher. It is the on-demand list's row, with its own limits for a tap.
#pragma once

#include "lessons/DemandRecord.h"
#include "ondemand/FastDemandLessonList.h"

class DemandLesson final : public FastDemandLessonList {
public:
    DemandLesson();

    // Marks the lesson as read and opens it on the detail screen of this name.
    static void open(const DemandRecord &lesson, const QString &detailName);

private:
    void showList() override;
};

// What one opening of the on-demand detail has loaded. The opener's item carries it as `model`.
#pragma once

#include "lessons/DemandRecord.h"

class LessonDemandDetailsData {
public:
    void attachTo(const DemandRecord &item) const { item.value().set("model", _record); }

    void setFreeExams(const Value::Items &playRecords) const { _record.set("freeExams", Value::listOf(playRecords)); }
    void addFreeExam(const Value &playRecord) const { _record["freeExams"].push(playRecord); }
    // The booked live lessons that have not ended.
    void setAppointIds(const QList<int> &ids) const { _record.set("appointIds", Value::listOf(ids)); }
    void setLessonInfo(const DemandRecord &lesson) const { _record.set("lessonInfo", lesson.value()); }

private:
    Value _record = Value::record();
};

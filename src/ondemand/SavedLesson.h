// An on-demand lesson of the viewing history or the collection. The two requests spell it differently; `fromHistory`
// and `fromCollection` bring it into the one shape that the row and the detail read.
#pragma once

#include "lessons/DemandRecord.h"

class SavedLesson : public DemandRecord {
public:
    using DemandRecord::DemandRecord;

    // Both change the record in place.
    static void fromHistory(const Value &record);
    static void fromCollection(const Value &record);

    // A lesson that has been withdrawn stays in the list, but does not open.
    [[nodiscard]] bool isPublic() const { return value()["sales"].toInt() == 1; }
    // The day it was bought or collected, "2016-3-5"; empty when that is unknown.
    [[nodiscard]] QString dateText() const;

    // The new mark lives in the list's file of marks.
    [[nodiscard]] bool isNew() const;
    void dropNewMark() const;

    // Lets the detail begin with its play button, until it has asked the service who owns the lesson.
    void setBought() const { value().set("bought", 1); }
    // The detail calls this when it is left with the lesson no longer collected.
    void setOnBack(Callback<> onBack) const { value().set("onBack", Value::function(std::move(onBack))); }

private:
    [[nodiscard]] QString marksFile() const { return value()["showType"].toText(); }
};

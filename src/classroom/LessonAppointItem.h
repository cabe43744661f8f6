// A row of the classes tab: a day's heading, or a booked lesson's time and name.
#pragma once

#include "classroom/ClassSchedule.h"
#include "widgets/BaseText.h"
#include "widgets/ListRow.h"

class LessonAppointItem final : public ListRow {
public:
    LessonAppointItem();

    // An entry as the list holds it, and back.
    [[nodiscard]] static Value recordOf(const ClassSchedule::Entry &entry);
    [[nodiscard]] static ClassSchedule::Entry entryOf(const Value &record);
    [[nodiscard]] static qreal heightOf(const Value &record);

private:
    void showList() override;

    Ref<BaseText> _time;
    Ref<BaseText> _name;
    Ref<Node> _heading;
    Ref<BaseText> _day;
};

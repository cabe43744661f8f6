// Counts down to a moment of a live class by the service's time. It asks for the class status at its start, when the
// app comes to the front and when the clock jumps, and keeps the end that the first record gave. It is a child of its
// screen, and ends with it.
#pragma once

#include "exams/ClassRecord.h"
#include "platform/display/Node.h"

class ClassCountdown final : public Node {
public:
    using Moment = double (ClassRecord::*)() const; // such as `&ClassRecord::secondsToEnd`

    // `onTick` hears the whole seconds left twice a second, until it has heard 0.
    ClassCountdown(ClassRecord record, Moment moment, Callback<int> onTick);

    // The latest record of this lesson. Once it is over the service names the next one, which is ignored: its times
    // would start the countdown again, and the rating would name the wrong lesson.
    [[nodiscard]] const ClassRecord &record() const { return _record; }

    // Asks for the class status; the first call starts everything.
    void getClassData();

private:
    void onGetClassStatus(const std::optional<ClassRecord> &record);

    ClassRecord _record;
    Moment _moment;
    bool _isCounting = false;
};

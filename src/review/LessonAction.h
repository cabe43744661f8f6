// One thing that a teacher did while explaining a question, as the service recorded it.
#pragma once

#include "platform/data/Value.h"

#include <vector>

struct LessonAction {
    // The service records other kinds too, which a replay passes over.
    enum class Type { Idle = 0, Stroke = 8, Clip = 11 };

    [[nodiscard]] static LessonAction from(const Value &record);

    [[nodiscard]] QString clipAddress() const;

    int id = 0;
    int lessonId = 0;
    int questionId = 0;
    Value command;         // of a stroke, for the whiteboard; undefined when there is nothing to draw
    double actionTime = 0; // epoch milliseconds
    Type type = Type::Idle;

    int timeLineTime = 0; // the second of the replay at which it fires
    int onLineTime = 0;   // a clip's length in whole seconds; 0 while unknown
};

using LessonActions = std::vector<LessonAction>;

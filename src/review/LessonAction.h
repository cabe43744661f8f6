// One thing that a teacher did while explaining a question, as the service recorded it.
#pragma once

#include "platform/data/Value.h"

#include <optional>
#include <vector>

struct LessonAction {
    // The service records other kinds too, which a replay passes over.
    enum class Type { Idle = 0, Stroke = 8, Clip = 11 };

    [[nodiscard]] static LessonAction from(const Value &record);

    [[nodiscard]] QString clipAddress() const;
    // A stroke's whiteboard command, which is recorded with a closing 0; nothing without that.
    [[nodiscard]] std::optional<Value> command() const;

    int id = 0;
    int lessonId = 0;
    int questionId = 0;
    QString data;
    double actionTime = 0; // epoch milliseconds
    Type type = Type::Idle;

    int timeLineTime = 0; // the second of the replay at which it fires
    int onLineTime = 0;   // a clip's length in whole seconds; 0 while unknown
};

using LessonActions = std::vector<LessonAction>;

// The top of a teacher's page: head picture, name, years of teaching, sex, school, stars and followers.
#pragma once

#include "platform/display/Node.h"
#include "teachers/TeacherRecord.h"

class TeacherHeader final : public Node {
public:
    static constexpr qreal kHeight = 360;

    // The account names the head picture.
    TeacherHeader(const TeacherRecord &teacher, const QString &account);
};

// Someone who is present in a live lesson.
#pragma once

#include "platform/data/Value.h"

struct ClassMember {
    // Those present in the link's member list, the teacher first.
    [[nodiscard]] static std::vector<ClassMember> presentIn(const Value &frame);

    QString account;
    QString realName;
    int role = 0;
    int sex = 0; // 0 is male
};

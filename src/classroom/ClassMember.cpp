/*
 * Flattens the link's member frame into a list of active people: the teacher's flag and sex come
 * from the seat but account and name from the record nested in it, while a student's entry serves
 * as both.
 */
#include "classroom/ClassMember.h"

#include "core/base/HeadData.h"
#include "core/net/LinkList.h"

std::vector<ClassMember> ClassMember::presentIn(const Value &frame) {
    std::vector<ClassMember> members;
    const auto add = [&](const Value &seat, const Value &person, int role) {
        if (seat["active"] && person.isRecord())
            members.push_back({person["account"].toText(), person["realName"].toText(), role, seat["sex"].toInt()});
    };
    add(frame[0], frame[0]["teacher"], HeadData::kTeacherRole);
    for (const auto &student : linkList(frame[1]).items())
        add(student, student, HeadData::kStudentRole);
    return members;
}

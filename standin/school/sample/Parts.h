// The steps that fill the sample school. Each needs the ones before it.
#pragma once

#include "standin/school/School.h"

namespace standin::sample {

enum SubjectId {
    Chinese = 1,
    Maths,
    English,
    Physics,
    Chemistry,
    Biology,
    History,
    Geography,
    Politics,
    Science,
    Classics
};

void addPapers(School &school);
void addTeachers(School &school);
void addLessons(School &school);
void addStudents(School &school);

} // namespace standin::sample

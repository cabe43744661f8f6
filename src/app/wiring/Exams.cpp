#include "app/Wiring.h"

#include "core/base/ClearCache.h"
#include "exams/ClassData.h"
#include "exams/ExamData.h"

void Wiring::exams() {
    ClearCache::add(ClassData::cearCache);
    ClearCache::add(ExamData::cearCache);
}

/*
 * Keeps the followed teachers in a map keyed by account id, which gives `getListData` its order
 * and leaves one record for each id.
 */
#include "teachers/LikeTeacherData.h"

#include "teachers/TeacherRecord.h"

#include <QMap>

#include <limits>

EventDispatcher LikeTeacherData::Dis;

namespace {

QMap<int, Value> Data;
qreal Pos = std::numeric_limits<qreal>::quiet_NaN(); // until the list first leaves it somewhere

// Anything that is not a record is passed over, and of two records with one id the later stays.
void store(const Value &teacher) {
    if (teacher.isRecord())
        Data.insert(TeacherRecord(teacher).accountId(), teacher);
}

} // namespace

void LikeTeacherData::SetData(const Value &teachers) {
    Data.clear();
    std::ranges::for_each(teachers.items(), store);
    // One announcement follows the whole list, so listeners never see it half filled.
    Dis.dispatch(DATA_CHANGE);
}

void LikeTeacherData::AddLikeTeacher(const Value &teacher) {
    store(teacher);
    Dis.dispatch(DATA_CHANGE);
}

void LikeTeacherData::CancelLikeTeacher(int accountId) {
    if (Data.remove(accountId) > 0)
        Dis.dispatch(DATA_CHANGE);
}

Value::Items LikeTeacherData::getListData() {
    return {Data.cbegin(), Data.cend()};
}

bool LikeTeacherData::CheckLikeTeacherStatus(int accountId) {
    return Data.contains(accountId);
}

void LikeTeacherData::setPos(qreal position) {
    Pos = position;
}

qreal LikeTeacherData::getPos() {
    return Pos;
}

// Unlike the other changes to the map, this one announces nothing, so a list on show keeps its
// rows.
void LikeTeacherData::cearCache() {
    Data.clear();
    Pos = 0;
}

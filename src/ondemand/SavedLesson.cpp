/*
 * Brings history and collection records into one shape by writing the missing fields into the
 * record itself. Both converters end in `complete`, which also notes the marks file in `showType`;
 * `isNew` and `dropNewMark` depend on that field, so a record must be converted before they are
 * used.
 */
#include "ondemand/SavedLesson.h"

#include "core/base/ClientDataManager.h"
#include "core/base/Comm.h"

namespace {

constexpr double kMillisecondsPerSecond = 1000;

void complete(const Value &record, const QString &marksFile, double date) {
    record.set("showType", marksFile);
    record.set("payDate", date);
    record.set("accountId", record["teacherAccountnId"]);
    record.set("pic", record["pictureName"]);
    if (DemandRecord(record).name().isEmpty())
        record.set("lessonName", "--");
}

} // namespace

void SavedLesson::fromHistory(const Value &record) {
    // `payDate` is read as text before `complete` overwrites it with a number, so a history record
    // is to be converted once.
    complete(record, ClientDataManager::keyDemand, Comm::timeStrToDateNumber(record["payDate"].toText()));
}

void SavedLesson::fromCollection(const Value &record) {
    record.set("member_id", record["memberId"]);
    // `createTime` counts seconds and `payDate` milliseconds: 1457136000 becomes 1457136000000.
    complete(record, ClientDataManager::KeyColllection, record["createTime"].toNumber() * kMillisecondsPerSecond);
}

QString SavedLesson::dateText() const {
    const double date = value()["payDate"].toNumber();
    return date > 0 ? Comm::timeToStr(date, Comm::TimeForm::ShortDate) : QString();
}

bool SavedLesson::isNew() const {
    return ClientDataManager::lessonAppoint(lessonId(), marksFile());
}

void SavedLesson::dropNewMark() const {
    ClientDataManager::cancelLesson(lessonId(), marksFile());
}

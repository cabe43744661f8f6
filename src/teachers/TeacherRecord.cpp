/*
 * Turns raw fields of a teacher's record into texts for the screen, worked out afresh on each
 * call, with ids looked up in the app's tables and fallbacks for some empty results.
 */
#include "teachers/TeacherRecord.h"

#include "core/base/AppConfig.h"
#include "core/base/Comm.h"
#include "core/base/LanguageManager.h"
#include "core/base/SubjectData.h"
#include "core/session/AddressTables.h"

// The field is comma-separated: "a,,b" gives two tags, and an empty field gives an empty list.
QStringList TeacherRecord::styleTags() const {
    return _record["selfStyle"].toText().split(',', Qt::SkipEmptyParts);
}

QString TeacherRecord::shownName() const {
    return realName().isEmpty() ? LanguageManager::getString("TeacherListNewTeacherTxt") : realName();
}

QString TeacherRecord::yearsText() const {
    return yearsOfTeaching() + LanguageManager::getString("TeacherListTeacherYearTxt");
}

QString TeacherRecord::stageName() const {
    return AppConfig::PHASE_NAME_ARR.value(phaseId());
}

QString TeacherRecord::stageLine() const {
    const auto line = stageName() + " " + SubjectData::getNameById(subjectId()) + " "
                      + ProvinceData::getNameById(_record["provinceId"].toText()) + "  " + schoolName();
    // Trimming works only at the ends: an empty part in the middle still leaves the spaces on both
    // its sides.
    return line.trimmed();
}

QString TeacherRecord::cityName() const {
    return CityData::getNameById(_record["cityId"].toText());
}

QString TeacherRecord::registrationDate() const {
    const auto date = Comm::timeStrToYYYYMMDD(_record["creationTime"].toText());
    return date.isEmpty() ? "--" : date;
}

QString TeacherRecord::introduction() const {
    const auto text = _record["selfIntro"].toText();
    return text.isEmpty() ? "该老师暂无介绍。" : text;
}

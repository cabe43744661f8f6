// The head pictures of teachers, classmates and the student, by account. Missing ones are fetched one at a time and
// quietly: no lock, no alert, and one that takes more than a second is skipped.
//
//     if (HeadData::getHeadData(account).isNull()) {
//         HeadData::Dis.once(account, this, &Row::showHead);
//         HeadData::getHeadFromServer(account, sex);
//     }
#pragma once

#include "platform/events/EventDispatcher.h"

#include <QImage>

namespace HeadData {

inline constexpr int kSide = 170;

// The roles that the service knows an account by.
inline constexpr int kTeacherRole = 0;
inline constexpr int kStudentRole = 1;

// A stored picture is announced here, with its account as the event's type.
extern EventDispatcher Dis;

// `kSide` pixels square, or null when none is cached.
[[nodiscard]] QImage getHeadData(const QString &account);
// What stands for an account without a picture; sex 0 is male.
[[nodiscard]] QImage defaultHead(int sex);
// Stretches the picture to that square; a null one clears the entry. A default picture (`def`) is not announced.
void setHeadData(const QString &account, const QImage &picture, bool def = false);

// Queues a download unless the account is waiting already. `sex` picks the default for an account with no picture.
void getHeadFromServer(const QString &account, int sex, int role = kTeacherRole);

// Empties the cache and the queue. A download under way still ends as it would have.
void cearCache();

} // namespace HeadData

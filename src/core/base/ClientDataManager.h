// The small files that the app keeps between runs, by plain name. Nothing here reports an error: what cannot be read
// is absent or empty, and a failed write keeps the old file.
#pragma once

#include <QList>
#include <QStringList>

#include <optional>

namespace ClientDataManager {

// The sign-in record. It holds a password, so `getData` and `saveData` keep it in protected storage.
inline constexpr auto PASSPORT_DATA = "passport.txt";
// The current advert record, and the folder of its pictures.
inline constexpr auto AdVerId = "adVerId.txt";
inline constexpr auto AdDir = "adDir";

// New marks: JSON lists of what the student has not looked at yet, behind the badges of the me tab.
inline constexpr auto KeyAppoint = "KeyOrder.txt";           // booked lessons
inline constexpr auto KeyReview = "KeyReview.txt";           // past lessons
inline constexpr auto keyDemand = "keyDemand.txt";           // the viewing history
inline constexpr auto KeyColllection = "KeyColllection.txt"; // collected lessons
inline constexpr auto KeyLikeTeacher = "KeyLikeTeacher.txt"; // accounts of followed teachers

// A missing file gives nothing and is created empty.
[[nodiscard]] std::optional<QString> getData(const QString &fileName);
void saveData(const QString &fileName, const QString &text);

// The lesson marks of any file. An id may be there twice, and an emptied list is stored as "[]".
void addLesson(int lessonId, const QString &fileName);
void cancelLesson(int lessonId, const QString &fileName);
// Keeps only the marks of these lessons.
void updateLesson(const QList<int> &appointIds, const QString &fileName);
// Whether any lesson is marked, and whether this one is.
[[nodiscard]] bool hasLesson(const QString &fileName);
[[nodiscard]] bool lessonAppoint(int lessonId, const QString &fileName);

// The marks of booked lessons and of followed teachers. Each is there once, and an emptied list is an empty file.
[[nodiscard]] QList<int> getOrderLessonData();
void addOrderLessonData(int lessonId);
void cancelOrderLessonData(int lessonId);
[[nodiscard]] QStringList getLikeTeacherData();
void addLikeTeacherData(const QString &account);
void cancelLikeTeacherData(const QString &account);

// Empties all five files of new marks, for when another account takes over the device.
void clearNewMarks();

// Leaves the folder there and empty.
void clearDir(const QString &folder);
// "/adDir/" and the file's name, for each advert picture.
[[nodiscard]] QStringList getAdDirFile();

} // namespace ClientDataManager

/*
 * Reads and writes small named text files, among them the JSON lists of marks. A change of marks
 * takes one path: the whole list is read, changed in memory and written back, so nothing is held
 * between calls. Contents pass through `getData` and `saveData`, which route the passport name to
 * protected storage and check other names before plain storage sees them.
 */
#include "core/base/ClientDataManager.h"

#include "platform/data/Json.h"
#include "platform/device/ProtectedStorage.h"
#include "platform/device/Storage.h"

#include <QDebug>

#include <algorithm>

namespace ClientDataManager {
namespace {

std::optional<QByteArray> readPlain(const QString &fileName) {
    // Only the first read of a missing file reports it as absent; later reads find the empty file
    // created below.
    if (Storage::exists(fileName))
        return Storage::read(fileName);
    Storage::write(fileName, {});
    return std::nullopt;
}

// The plain file of an earlier installation goes only once the protected record is safely there.
void writePassport(const QByteArray &record) {
    if (ProtectedStorage::write(PASSPORT_DATA, record))
        Storage::remove(PASSPORT_DATA);
}

std::optional<QByteArray> readPassport() {
    if (ProtectedStorage::exists(PASSPORT_DATA)) {
        // Once a protected record exists, a plain copy is a leftover, for instance when the app
        // stopped between the write and the removal in `writePassport`.
        Storage::remove(PASSPORT_DATA);
        return ProtectedStorage::read(PASSPORT_DATA);
    }
    // An older plain record is moved on its first read. If the protected write fails, the plain
    // file stays and the next read tries again; the caller gets the record either way.
    auto plain = Storage::read(PASSPORT_DATA);
    if (plain)
        writePassport(*plain);
    return plain;
}

bool acceptName(const QString &fileName) {
    if (Storage::isPlainName(fileName))
        return true;
    qWarning() << "Refused the file name" << fileName;
    return false;
}

Value::Items readMarks(const QString &fileName) {
    // A file that is absent or refused counts as empty text, and text that does not parse counts
    // as a default `Value`, so callers work on a list without handling errors.
    return Json::parse(getData(fileName).value_or("")).value_or(Value()).items();
}

void writeMarks(const QString &fileName, const Value::Items &marks) {
    saveData(fileName, Json::text(Value::listOf(marks)));
}

auto findMark(const Value::Items &marks, const Value &mark) {
    // The iterator points into `marks`, so callers keep the list in a local variable rather than
    // passing the result of `readMarks` directly.
    return std::ranges::find(marks, mark);
}

void addMarkOnce(const QString &fileName, const Value &mark) {
    auto marks = readMarks(fileName);
    if (findMark(marks, mark) != marks.end())
        return;
    marks.push_back(mark);
    writeMarks(fileName, marks);
}

// `emptied` is what the file holds when its last mark has gone.
void removeMark(const QString &fileName, const Value &mark, const QString &emptied) {
    auto marks = readMarks(fileName);
    const auto found = findMark(marks, mark);
    if (found == marks.end())
        return;
    // Only the first match goes: with [7, 7] stored, removing 7 leaves [7], and a second call is
    // needed to empty the list.
    marks.erase(found);
    if (marks.empty())
        saveData(fileName, emptied);
    else
        writeMarks(fileName, marks);
}

} // namespace

std::optional<QString> getData(const QString &fileName) {
    if (!acceptName(fileName))
        return std::nullopt;
    const auto bytes = fileName == PASSPORT_DATA ? readPassport() : readPlain(fileName);
    // Empty bytes still give a text; only absent ones give nothing.
    return bytes ? std::optional(QString::fromUtf8(*bytes)) : std::nullopt;
}

void saveData(const QString &fileName, const QString &text) {
    if (fileName == PASSPORT_DATA)
        writePassport(text.toUtf8());
    else if (acceptName(fileName))
        Storage::write(fileName, text.toUtf8());
}

void addLesson(int lessonId, const QString &fileName) {
    auto marks = readMarks(fileName);
    marks.emplace_back(lessonId);
    writeMarks(fileName, marks);
}

void cancelLesson(int lessonId, const QString &fileName) {
    removeMark(fileName, lessonId, "[]");
}

void updateLesson(const QList<int> &appointIds, const QString &fileName) {
    auto marks = readMarks(fileName);
    // Marks are dropped but none are added: [3, 5, 8] with the ids 5 and 9 becomes [5]. The file
    // is written only when something was erased.
    if (std::erase_if(marks, [&](const Value &mark) { return !appointIds.contains(mark.toInt()); }) > 0)
        writeMarks(fileName, marks);
}

bool hasLesson(const QString &fileName) {
    return !readMarks(fileName).empty();
}

bool lessonAppoint(int lessonId, const QString &fileName) {
    const auto marks = readMarks(fileName);
    return findMark(marks, lessonId) != marks.end();
}

QList<int> getOrderLessonData() {
    QList<int> lessonIds;
    for (const auto &mark : readMarks(KeyAppoint))
        lessonIds.append(mark.toInt());
    return lessonIds;
}

void addOrderLessonData(int lessonId) {
    addMarkOnce(KeyAppoint, lessonId);
}

void cancelOrderLessonData(int lessonId) {
    removeMark(KeyAppoint, lessonId, "");
}

QStringList getLikeTeacherData() {
    QStringList accounts;
    for (const auto &mark : readMarks(KeyLikeTeacher))
        accounts.append(mark.toText());
    return accounts;
}

void addLikeTeacherData(const QString &account) {
    addMarkOnce(KeyLikeTeacher, account);
}

void cancelLikeTeacherData(const QString &account) {
    removeMark(KeyLikeTeacher, account, "");
}

void clearNewMarks() {
    for (const auto *fileName : {KeyAppoint, KeyReview, keyDemand, KeyColllection, KeyLikeTeacher})
        saveData(fileName, "");
}

void clearDir(const QString &folder) {
    Storage::makeFolder(folder);
    // The listed names are relative to the folder, so it is put in front of each again.
    for (const auto &fileName : Storage::list(folder))
        Storage::remove(folder + '/' + fileName);
}

QStringList getAdDirFile() {
    Storage::makeFolder(AdDir);
    auto paths = Storage::list(AdDir);
    for (auto &path : paths)
        path.prepend(QString("/%1/").arg(AdDir));
    return paths;
}

} // namespace ClientDataManager

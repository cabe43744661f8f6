/*
 * Exercises the small records kept as files: texts by name, lists of marks for lessons and
 * teachers, advert pictures and the sign-in record. The marks lie in the same files that getData
 * and saveData reach by key, so the tests can plant any content and read back the exact text.
 */
#include "core/base/ClientDataManager.h"

#include "platform/device/Storage.h"
#include "support/Loop.h"

#include <gmock/gmock.h>

using namespace ClientDataManager;
using testing::ElementsAre;

TEST(ClientDataManager, ReadingCreatesAMissingFile) {
    // The first read finds nothing but leaves an empty file behind, which is why the second gives
    // an empty text.
    EXPECT_EQ(getData("guide.txt"), std::nullopt);
    EXPECT_EQ(getData("guide.txt"), "");
    saveData("guide.txt", "一\n二");
    EXPECT_EQ(Storage::read("guide.txt"), "一\n二");
    EXPECT_EQ(getData("guide.txt"), "一\n二");
}

TEST(ClientDataManager, TakesPlainNamesOnly) {
    // The file is written past the manager, to show that a name with a folder can neither
    // overwrite nor read it.
    Storage::write("examRes/1.zip", "package");
    saveData("examRes/1.zip", "chat");
    EXPECT_EQ(getData("examRes/1.zip"), std::nullopt);
    EXPECT_EQ(Storage::read("examRes/1.zip"), "package");
}

TEST(ClientDataManager, RefusedStorageReadsAsEmpty) {
    Storage::write("file", "");
    // The directory now points at an ordinary file, so nothing can be created below it. Calls must
    // then do without storage.
    Storage::setDirectory(Storage::nativePath("file"));
    addLesson(5, keyDemand);
    saveData(PASSPORT_DATA, "record");
    EXPECT_FALSE(hasLesson(keyDemand));
    EXPECT_EQ(getData(PASSPORT_DATA), std::nullopt);
    EXPECT_TRUE(getAdDirFile().isEmpty());
}

TEST(ClientDataManager, LessonMarksKeepDuplicatesAndEndAsAnEmptyList) {
    for (const int id : {5, 3, 5, 4})
        addLesson(id, keyDemand);
    // Only the first 5 goes: [5,3,5,4] becomes [3,5,4], and lesson 5 still counts as marked.
    cancelLesson(5, keyDemand);
    EXPECT_EQ(getData(keyDemand), "[3,5,4]");
    EXPECT_TRUE(lessonAppoint(5, keyDemand));
    EXPECT_FALSE(lessonAppoint(6, keyDemand));

    // An update keeps the marks that are also in the given list, in their stored order, and adds
    // none: 5 is dropped and 9 is not taken in.
    updateLesson({4, 9, 3}, keyDemand);
    EXPECT_EQ(getData(keyDemand), "[3,4]");
    updateLesson({}, keyDemand);
    EXPECT_EQ(getData(keyDemand), "[]");
    EXPECT_FALSE(hasLesson(keyDemand));
}

TEST(ClientDataManager, WhatIsNoListCountsAsEmptyUntilAMarkReplacesIt) {
    // Cancelling and updating leave such content exactly as it is; only adding a mark replaces it.
    for (const auto *content : {"", R"({"a":1})", "[1,", "7"}) {
        saveData(KeyColllection, content);
        EXPECT_FALSE(hasLesson(KeyColllection));
        cancelLesson(7, KeyColllection);
        updateLesson({}, KeyColllection);
        EXPECT_EQ(getData(KeyColllection), content);
        addLesson(7, KeyColllection);
        EXPECT_EQ(getData(KeyColllection), "[7]");
    }
}

TEST(ClientDataManager, BookingAndTeacherMarksAreKeptOnceAndEndAsAnEmptyFile) {
    // Accounts are compared as text, so 007 and 7 are two teachers, while the second 007 is a
    // repeat.
    for (const auto *account : {"007", "7", "007"}) {
        addOrderLessonData(5);
        addLikeTeacherData(account);
    }
    EXPECT_THAT(getOrderLessonData(), ElementsAre(5));
    EXPECT_EQ(getData(KeyLikeTeacher), R"(["007","7"])");

    cancelOrderLessonData(5);
    cancelLikeTeacherData("7");
    // Unlike the lesson marks above, an emptied list is stored here as an empty text and not as
    // [].
    EXPECT_EQ(getData(KeyAppoint), "");
    EXPECT_THAT(getLikeTeacherData(), ElementsAre("007"));

    addLesson(1, keyDemand);
    clearNewMarks();
    EXPECT_TRUE(getLikeTeacherData().isEmpty());
    EXPECT_FALSE(hasLesson(keyDemand));
}

TEST(ClientDataManager, ListsAndClearsAdvertPictures) {
    for (const auto *name : {"adDir/1.jpg", "adDir/2.jpg", "examRes/1.zip"})
        Storage::write(name, "bytes");
    EXPECT_THAT(getAdDirFile(), ElementsAre("/adDir/1.jpg", "/adDir/2.jpg"));
    clearDir(AdDir);
    EXPECT_TRUE(getAdDirFile().isEmpty());
    EXPECT_TRUE(Storage::exists("examRes/1.zip"));
}

TEST(ClientDataManager, TheSignInRecordIsNeverAPlainFile) {
    EXPECT_EQ(getData(PASSPORT_DATA), std::nullopt);
    // For other names a read creates the missing file, but this record must not appear under its
    // plain name even when empty.
    EXPECT_FALSE(Storage::exists(PASSPORT_DATA));
    saveData(PASSPORT_DATA, "密码");
    EXPECT_FALSE(Storage::exists(PASSPORT_DATA));
    EXPECT_EQ(getData(PASSPORT_DATA), "密码");
}

TEST(ClientDataManager, APlainSignInRecordMovesOnceItCanBeProtected) {
    Storage::write(PASSPORT_DATA, "earlier");
    // A file stands where the folder is needed, so the record cannot be protected yet. The plain
    // one must survive the read, or the sign-in would be lost.
    Storage::write("protected", "a file in the folder's way");
    EXPECT_EQ(getData(PASSPORT_DATA), "earlier");
    EXPECT_TRUE(Storage::exists(PASSPORT_DATA));

    Storage::remove("protected");
    // With the way free, this read moves the record and removes the plain file.
    EXPECT_EQ(getData(PASSPORT_DATA), "earlier");
    EXPECT_FALSE(Storage::exists(PASSPORT_DATA));

    // Once a protected record exists it wins, and a plain one is deleted without being read into
    // it.
    Storage::write(PASSPORT_DATA, "stale");
    EXPECT_EQ(getData(PASSPORT_DATA), "earlier");
    EXPECT_FALSE(Storage::exists(PASSPORT_DATA));
}

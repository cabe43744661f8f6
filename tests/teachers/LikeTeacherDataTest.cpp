/*
 * Exercises the followed-teacher list through its free functions while a fixture notes the list's
 * size at each DATA_CHANGE. Comparing those sizes at the end also catches an announcement that
 * should not have been made.
 */
#include "teachers/LikeTeacherData.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace LikeTeacherData;

Value teacher(const Value &accountId, const QString &name) {
    return Value::record({{"accountId", accountId}, {"realName", name}});
}

class FollowedModel : public testing::Test {
protected:
    FollowedModel() {
        Dis.on(DATA_CHANGE, &_listener, [this] { counts.push_back(getListData().size()); });
    }

    std::vector<size_t> counts; // what the listener saw at each change

private:
    Owner _listener;
};

TEST_F(FollowedModel, HoldsOneRecordForEachIdAndAnnouncesRealChanges) {
    // Id 7 comes once as a number and once as text and counts as one id, the later record winning;
    // the entry that is no record is dropped, so two remain.
    SetData(Value::list({teacher(7, "旧"), teacher(3, "乙"), teacher("7", "新"), "no record"}));
    EXPECT_EQ(getListData().back()["realName"], "新");
    AddLikeTeacher(teacher(3, "丙"));
    EXPECT_EQ(getListData().front()["realName"], "丙");
    // Nobody has id 99, so this must add no entry to counts.
    CancelLikeTeacher(99);
    CancelLikeTeacher(7);
    EXPECT_FALSE(CheckLikeTeacherStatus(7));
    EXPECT_TRUE(CheckLikeTeacherStatus(3));
    SetData(nullptr);
    EXPECT_EQ(counts, (std::vector<size_t>{2, 2, 1, 0}));
}

TEST_F(FollowedModel, SharesItsRecordsAndClearsSilently) {
    EXPECT_TRUE(std::isnan(getPos())) << "no place is known before the list has been left";
    AddLikeTeacher(teacher(1, "甲"));
    // The change is made through the returned list and must survive the next AddLikeTeacher, so
    // the list hands out its own records, not copies.
    getListData().front().set("read", 1);
    AddLikeTeacher(teacher(2, "乙"));
    EXPECT_EQ(getListData().front()["read"], 1);

    setPos(400);
    cearCache();
    EXPECT_TRUE(getListData().empty());
    EXPECT_EQ(getPos(), 0);
    EXPECT_EQ(counts.size(), 2u);
}

} // namespace

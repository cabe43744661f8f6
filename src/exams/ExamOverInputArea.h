// A marked fill-in question: for each blank, the student's text and the right one.
#pragma once

#include "exams/BlankPager.h"

class ExamOverInputArea final : public BlankPager {
public:
    static constexpr auto kMine = "我的答案：";
    static constexpr auto kRight = "正确答案：";

    explicit ExamOverInputArea(int blanks = 8);

    // One text for each blank, shown as plain text. What goes beyond the blanks is ignored.
    void setData(const QStringList &rightTexts, const QStringList &myTexts);

private:
    void fillPage(int index, const QString &mine, const QString &right, bool isSet);
};

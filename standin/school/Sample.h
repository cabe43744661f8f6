// The sample school, and the names by which tests know its people and lessons. Each converts to its id:
// `school.lesson(sample::freeLesson)`. All people and schools are invented.
#pragma once

#include "standin/school/School.h"

namespace standin::sample {

struct Account {
    operator int() const { return id; }

    int id;
    QString account;
    QString password;
    QString name;
    QString phone;
    QString payPassword;
    double coins = 0;
};

struct Offer {
    operator int() const { return id; }

    int id;
    QString name;
    double price = 0;
};

// Has booked `currentClass`, `bookedLesson` and `bookedPaidLesson`, and has past lessons, on-demand lessons, followed
// teachers and messages (five, two of them new).
inline const Account student{50001, "xiaoming", "study123", "李小明", "13800000001", "pay123456", 200};
// No name, head picture, phone, pay password or coins, and nothing booked.
inline const Account freshStudent{50002, "newcomer", "hello123"};
// Sits in `currentClass` too, and has a little of everything.
inline const Account secondStudent{50003, "xiaoyu", "rain2468", "陈小雨", "13800000002", "pay654321", 20};

// Teaches `freeLesson`, `currentClass` and `freeDemand`. The student does not follow her.
inline const Account teacher{40001, "wangxiaoyan", "teach123", "王晓燕"};
inline const Account followedTeacher{40002, "liwenbo", "teach123", "李文博"};
// Has no lessons, introduction, styles or head picture yet.
inline const Account newTeacher{40021, "tangyuan", "teach123", "唐远"};

// The timetable begins with these, in this order.
inline const Offer startedLesson{1001, "一般现在时"};    // began ten minutes ago; not booked
inline const Offer currentClass{1002, "分数应用题精讲"}; // began a minute ago; 15 of 45 minutes for its paper
inline const Offer freeLesson{1003, "分数的加减法"};
inline const Offer paidLesson{1004, "勾股定理及其应用", 30};
inline const Offer fullLesson{1005, "古诗里的四季"};
inline const Offer bookedLesson{1006, "有趣的水循环"};
inline const Offer conflictingLesson{1007, "《论语》选读"};     // overlaps `bookedLesson`
inline const Offer legacyLesson{1008, "杠杆与滑轮"};            // its paper comes by PDU 1207
inline const Offer lectureLesson{1009, "唐诗宋词鉴赏"};         // a class without answering
inline const Offer dearLesson{1010, "高考数学冲刺：导数", 299}; // costs more than the student has
inline const Offer bookedPaidLesson{1011, "小升初英语语法", 15};
inline const Offer longLesson{1012, "口算五十题"}; // has `longPaper`

// The student answered the first and third question of each wrongly, and the photo question with `answerPhoto`.
inline const Offer pastLesson{2001, "分数的意义和性质"};
inline const Offer legacyPastLesson{2002, "成语故事与运用"};

inline const Offer freeDemand{3001, "通分与约分"};
inline const Offer paidDemand{3002, "二次函数的图像", 12};
inline const Offer boughtDemand{3003, "修辞手法全掌握", 8};
inline const Offer collectedDemand{3004, "名词的单复数"};
inline const Offer legacyDemand{3005, "质量守恒定律"};
inline const Offer withdrawnDemand{3045, "暑期数学思维训练", 6}; // bought, and no longer public

// The paper of `freeLesson`, `currentClass`, `pastLesson` and `freeDemand`: five questions of 20 marks, of the types 1
// to 5 in order, as in every paper but the long one. The right answers are "B", "A,C", "5" and "6", and false.
inline const QString fractionsPaper = "paper-fractions";
inline const QString longPaper = "paper-fifty-sums";
inline const QString answerPhoto = "sample_answer.jpg";

// What the app shares with the service through its settings.
inline const QString guestAccount = "guest";
inline const QString guestToken = "0123456789abcdef0123456789abcdef";
inline const QString signOnSecret = "sample-key";
inline const QString partnerSecret = "123abcd456";

// Its times are counted from now.
[[nodiscard]] School school();
// Once `currentClass` is over, starts another like it for the same students, so that there is always one to enter.
void keepClassOpen(School &school);

} // namespace standin::sample

namespace sample = standin::sample;

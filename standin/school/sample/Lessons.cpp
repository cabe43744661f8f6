/*
 * Turns three tables of rows into the timetable, the past lessons and the on-demand lessons.
 * `courseOf` fills in what both kinds share, and `addLesson` or `addDemandLesson` adds the rest.
 * Times are counted from now, while seats, bookings, lengths and plays are worked out from the id,
 * so they vary between lessons but are the same on each run. The teachers and papers must already
 * be in the school. A few lessons are changed by id at the end, once all rows are in.
 */
#include "platform/events/Clock.h"
#include "standin/school/Sample.h"
#include "standin/school/sample/Parts.h"

#include <QDateTime>

#include <ranges>

namespace standin::sample {
namespace {

// The length of past lessons too. It has to stay above the 30 minutes by which `conflictingLesson`
// is shifted, or that lesson would no longer overlap `bookedLesson`.
constexpr int kLessonMinutes = 45;
constexpr int kExamMinutes = 15;

// The lesson's subject is its teacher's.
struct Row {
    const char *name;
    // The teacher's account, by which `courseOf` finds the teacher.
    const char *teacher;
    // A grade id, which also decides the paper.
    int grade;
    double price;
    const char *topics;
};

// Ids count up from the first row of each table; the names of Sample.h depend on the order.
// clang-format off
constexpr Row kTimetable[] = {
    {"一般现在时", "huangjiayi", 20, 0, "动词的第三人称单数和常见的时间状语"},
    {"分数应用题精讲", "wangxiaoyan", 18, 0, "找准单位“1”，用线段图分析数量关系"},
    {"分数的加减法", "wangxiaoyan", 18, 0, "同分母、异分母分数的加减与结果的化简"},
    {"勾股定理及其应用", "liwenbo", 21, 30, "定理的证明、逆定理和折叠问题"},
    {"古诗里的四季", "zhangyaqin", 16, 0, "四首写景名篇的诵读与意象"},
    {"有趣的水循环", "liujianguo", 17, 0, "蒸发、凝结与云和雨的形成"},
    {"《论语》选读", "zhoumubai", 18, 0, "孔子论学习与交友的十则名句"},
    {"杠杆与滑轮", "zhaohaifeng", 21, 0, "力臂的画法和杠杆的平衡条件"},
    {"唐诗宋词鉴赏", "sunruolan", 24, 0, "意象、炼字与情感的分析方法"},
    {"高考数学冲刺：导数", "wuzhiyuan", 25, 299, "单调性、极值与恒成立问题"},
    {"小升初英语语法", "chensimin", 19, 15, "四种基本时态和比较级"},
    {"口算五十题", "wangxiaoyan", 16, 0, "两位数加法和表内乘法的速算"},
    {"化学方程式的配平", "zhenglihua", 22, 0, "最小公倍数法与奇数配偶法"},
    {"秦汉大一统", "hezhenyu", 20, 0, "中央集权制度的建立与巩固"},
    {"中国的地形与河流", "gaoxiaofeng", 21, 9.9, "三级阶梯与长江、黄河的特征"},
    {"细胞的结构", "xujingyi", 20, 0, "动植物细胞的异同和显微镜的使用"},
    {"牛顿运动定律", "maguodong", 23, 25, "受力分析、整体法与隔离法"},
    {"定语从句一课通", "songjianing", 23, 18, "关系代词与关系副词的选择"},
    {"氧化还原反应", "hanmingzhe", 23, 0, "化合价升降与电子守恒"},
    {"生活中的法律", "fengwanqing", 24, 0, "公民的基本权利与义务"},
    {"孟德尔遗传定律", "caoliheng", 24, 20, "分离定律与自由组合定律"},
    {"记叙文阅读技巧", "linshuyao", 20, 0, "概括事件、赏析句子和体会情感"},
    {"一元二次方程", "liwenbo", 22, 0, "配方法、公式法与因式分解法"},
    {"看图写话", "zhangyaqin", 15, 0, "按顺序观察，把句子写完整"},
    {"自然拼读入门", "chensimin", 14, 0, "五个元音字母的短音"},
    {"磁铁的秘密", "liujianguo", 15, 5, "磁极、相互作用和指南针"},
    {"《三字经》里的故事", "zhoumubai", 14, 0, "孟母三迁、孔融让梨和黄香温席"},
    {"欧姆定律", "zhaohaifeng", 22, 16, "串并联电路的分析与计算"},
    {"议论文的立意与结构：从审题到成篇的完整训练", "sunruolan", 25, 39, "审题立意、分论点的设置和素材的运用"},
    {"三角函数的图像", "wuzhiyuan", 23, 0, "五点作图法与图像的变换"},
    {"酸碱盐总复习", "zhenglihua", 27, 22, "复分解反应和常见离子的检验"},
    {"现在完成时", "huangjiayi", 21, 0, "与一般过去时的区别及延续性动词"},
    {"文言文实词积累", "linshuyao", 22, 12.5, "一词多义、古今异义和通假字"},
    {"辛亥革命", "hezhenyu", 21, 0, "革命的背景、经过与历史意义"},
    {"地球的运动", "gaoxiaofeng", 20, 0, "昼夜交替与四季的成因"},
    {"绿色植物的光合作用", "xujingyi", 20, 0, "原料、条件、产物和经典实验"},
    {"机械能守恒", "maguodong", 23, 0, "守恒条件的判断与典型模型"},
    {"读后续写", "songjianing", 28, 28, "情节构思和动作、心理描写"},
    {"化学平衡", "hanmingzhe", 24, 26, "平衡常数与平衡移动原理"},
    {"分数乘除法", "wangxiaoyan", 19, 10, "倒数的意义和混合运算"},
};

// The ids start at 2001, and the first two rows are `pastLesson` and `legacyPastLesson`.
constexpr Row kPast[] = {
    {"分数的意义和性质", "wangxiaoyan", 18, 0, "分数单位和分数的基本性质"},
    {"成语故事与运用", "zhangyaqin", 18, 0, "常用成语的来历和用法"},
    {"一般过去时", "chensimin", 18, 10, "规则动词与不规则动词的过去式"},
    {"光和影子", "liujianguo", 18, 0, "光的直线传播与影子的变化"},
    {"《弟子规》导读", "zhoumubai", 18, 0, "孝悌与谨信的道理"},
};

// The ids start at 3001. Besides the first five rows the last one has a name too: it is the 45th
// and so `withdrawnDemand`, 3045. New rows belong after it, since a row before it would take its
// id.
constexpr Row kOnDemand[] = {
    {"通分与约分", "wangxiaoyan", 18, 0, "最大公因数和最小公倍数的用法"},
    {"二次函数的图像", "liwenbo", 22, 12, "开口方向、对称轴与顶点"},
    {"修辞手法全掌握", "zhangyaqin", 18, 8, "比喻、拟人、夸张和排比"},
    {"名词的单复数", "chensimin", 17, 0, "规则变化与常见的不规则变化"},
    {"质量守恒定律", "zhenglihua", 22, 0, "定律的微观解释与应用"},
    {"真分数和假分数", "wangxiaoyan", 18, 5, "假分数与带分数的互化"},
    {"分数与小数的互化", "wangxiaoyan", 18, 0, "常见分数的小数值和大小比较"},
    {"全等三角形", "liwenbo", 21, 9.9, "五种判定方法和常用辅助线"},
    {"一次函数", "liwenbo", 21, 0, "待定系数法与图像的性质"},
    {"多音字和形近字", "zhangyaqin", 16, 0, "据义定音、按偏旁辨字"},
    {"介词 in、on、at", "chensimin", 18, 3, "表示时间和地点的用法"},
    {"太阳系之旅", "liujianguo", 19, 0, "八大行星的位置与特点"},
    {"植物的一生", "liujianguo", 16, 4, "从种子发芽到开花结果"},
    {"二十四节气", "zhoumubai", 17, 0, "节气的由来、物候与习俗"},
    {"《千字文》精讲", "zhoumubai", 19, 6, "开篇的天文、地理与历史典故"},
    {"压强与浮力", "zhaohaifeng", 21, 15, "液体压强和阿基米德原理"},
    {"凸透镜成像", "zhaohaifeng", 21, 0, "成像规律及其在生活中的应用"},
    {"《赤壁赋》精读", "sunruolan", 23, 10, "主客问答的结构与苏轼的旷达"},
    {"病句的辨析与修改", "sunruolan", 25, 0, "六类常见语病"},
    {"等差与等比数列", "wuzhiyuan", 24, 18, "通项公式和求和方法"},
    {"集合与常用逻辑", "wuzhiyuan", 23, 0, "集合运算与充分必要条件"},
    {"圆锥曲线专题", "wuzhiyuan", 28, 36, "定义、离心率与弦长问题"},
    {"溶液与溶解度", "zhenglihua", 22, 8, "溶解度曲线和溶质的质量分数"},
    {"被动语态", "huangjiayi", 22, 6, "各种时态的被动结构"},
    {"完形填空技巧", "huangjiayi", 27, 0, "利用上下文线索和固定搭配"},
    {"《岳阳楼记》精读", "linshuyao", 22, 0, "写景层次与忧乐情怀"},
    {"说明文阅读", "linshuyao", 21, 7, "说明顺序、方法与语言"},
    {"盛唐气象", "hezhenyu", 20, 0, "贞观之治、开元盛世与对外交流"},
    {"丝绸之路", "hezhenyu", 20, 5, "张骞通西域与东西方往来"},
    {"世界的气候", "gaoxiaofeng", 20, 0, "气候类型的分布与判读"},
    {"等高线地形图", "gaoxiaofeng", 20, 6, "山脊、山谷与相对高度的判断"},
    {"人体的血液循环", "xujingyi", 20, 0, "心脏的结构和两条循环途径"},
    {"生态系统", "xujingyi", 21, 5, "食物链、食物网与能量流动"},
    {"匀变速直线运动", "maguodong", 23, 0, "基本公式与运动图像"},
    {"电磁感应", "maguodong", 24, 24, "楞次定律和导体棒模型"},
    {"非谓语动词", "songjianing", 24, 16, "不定式、动名词与分词"},
    {"虚拟语气", "songjianing", 25, 0, "条件句和名词性从句中的虚拟"},
    {"物质的量", "hanmingzhe", 23, 0, "摩尔质量、气体摩尔体积与浓度"},
    {"原电池与电解池", "hanmingzhe", 24, 20, "电极的判断和电极反应式"},
    {"价格与供求", "fengwanqing", 23, 0, "价值规律和影响价格的因素"},
    {"唯物辩证法", "fengwanqing", 24, 12, "联系、发展与矛盾的观点"},
    {"DNA 的复制", "caoliheng", 24, 14, "半保留复制及有关计算"},
    {"细胞呼吸", "caoliheng", 23, 0, "有氧呼吸的三个阶段"},
    {"小升初分数专题", "wangxiaoyan", 26, 19.9, "分数巧算与工程问题"},
    {"暑期数学思维训练", "wangxiaoyan", 18, 6, "分数的巧算与找规律"},
};
// clang-format on

// The subject's hardest paper that the grade can do. The three exam grades count as the last year of their stage.
const Paper &paperFor(const School &school, int subjectId, int gradeId) {
    // Grade 26 counts as 19, 27 as 22 and 28 as 25.
    const int level = gradeId > 25 ? 19 + 3 * (gradeId - 26) : gradeId;
    const auto suits = [&](const Paper &paper) {
        // The long paper is left out because it is a maths paper for grade 14 and up and was added
        // last, so it would otherwise win for each maths lesson.
        return paper.subjectId == subjectId && paper.fromGrade <= level && paper.id != longPaper;
    };
    // Searching from the back finds the hardest first. Maths for grade 22 passes over the paper
    // from 23 and takes the one from 20. The result is used unchecked, so each row needs a paper
    // of its teacher's subject that its grade can do.
    return *std::ranges::find_if(school.papers | std::views::reverse, suits);
}

// Sets both fields together, because the explained questions are ids within this very paper. They
// are the first, third and fifth, so a paper needs at least five questions.
void usePaper(Course &course, const Paper &paper) {
    course.paperId = paper.id;
    course.explainedQuestions = {paper.questions[0].id, paper.questions[2].id, paper.questions[4].id};
}

Course courseOf(School &school, const Row &row, int id) {
    const auto &teacher = *school.teacher(row.teacher);
    Course course{.id = id,
                  .name = row.name,
                  .introduction =
                      QString("本课重点：%1。先做一组精选习题，再听老师逐题讲解思路和易错点。").arg(row.topics),
                  .teacherId = teacher.id,
                  .gradeId = row.grade,
                  .subjectId = teacher.subjectId,
                  .price = row.price};
    // Comes after the subject and grade are set, as they choose the paper. `published` is left to
    // the caller.
    usePaper(course, paperFor(school, course.subjectId, course.gradeId));
    return course;
}

// Local time. Counting in calendar days rather than in spans of 24 hours keeps the hour right when
// the clocks change. Negative days lie in the past.
double timeOn(int daysFromToday, int hour) {
    const auto today = QDateTime::fromMSecsSinceEpoch(qint64(Clock::wallMs())).date();
    return double(QDateTime(today.addDays(daysFromToday), QTime(hour, 0)).toMSecsSinceEpoch());
}

// From tomorrow on there are six lessons a day.
double startOf(int id) {
    constexpr int kHours[] = {9, 10, 14, 16, 17, 19};
    constexpr int kPerDay = int(std::size(kHours));
    if (id == startedLesson)
        return Clock::wallMs() - 10 * kMinute;
    if (id == currentClass)
        return Clock::wallMs() - kMinute;
    // `bookedLesson` has slot 3, tomorrow at 16:00, and runs until 16:45, so this one starts at
    // 16:30. Its own slot at 17:00 stays empty.
    if (id == conflictingLesson)
        return startOf(bookedLesson) + 30 * kMinute;
    // The two ids below `freeLesson` have returned by now, so the slot is not negative. Lesson
    // 1009 has slot 6, which is 9:00 on the day after tomorrow.
    const int slot = id - freeLesson;
    return timeOn(1 + slot / kPerDay, kHours[slot % kPerDay]);
}

void addLesson(School &school, const Row &row, int id, double start) {
    Lesson lesson{courseOf(school, row, id)};
    lesson.start = start;
    lesson.end = start + kLessonMinutes * kMinute;
    // Two to six days before the start or before now, whichever is earlier, so that a lesson yet
    // to come is already published. For 1003 it is five days ago.
    lesson.published = std::min(start, Clock::wallMs()) - (2 + id % 5) * kDay;
    lesson.examMinutes = kExamMinutes;
    lesson.stars = school.teacherOf(lesson).stars;
    lesson.seats = 30 + 10 * (id % 3);
    // 4 to 25 seats, below the smallest class of 30, so there is room left for the school's own
    // students. In `fullLesson` the others take all 30.
    lesson.otherBookings = id == fullLesson ? lesson.seats : 4 + id * 7 % 22;
    school.lessons.push_back(std::move(lesson));
}

void addDemandLesson(School &school, const Row &row, int id) {
    DemandLesson lesson{courseOf(school, row, id)};
    // Yesterday at 20:00 for 3001, three days ago for 3002, and two days earlier for each further
    // id, so the table runs from newest to oldest.
    lesson.published = timeOn(-1 - 2 * (id - freeDemand), 20);
    lesson.minutes = 20 + 5 * (id % 5);
    // Spreads the counts between 40 and 1939; 3001 gets 1219.
    lesson.plays = 40 + id * 379 % 1900;
    lesson.isPublic = id != withdrawnDemand;
    school.demandLessons.push_back(std::move(lesson));
}

} // namespace

void addLessons(School &school) {
    for (int id = startedLesson; const auto &row : kTimetable) {
        addLesson(school, row, id, startOf(id));
        ++id;
    }
    for (int id = pastLesson; const auto &row : kPast) {
        // Yesterday at 19:00 for 2001, back to nine days ago for 2005, so all of them have ended.
        addLesson(school, row, id, timeOn(-1 - 2 * (id - pastLesson), 19));
        ++id;
    }
    for (int id = freeDemand; const auto &row : kOnDemand)
        addDemandLesson(school, row, id++);

    school.lesson(lectureLesson)->kind = Lesson::Kind::Lecture;
    // Replaces the paper that `courseOf` chose, along with its explained questions.
    usePaper(*school.lesson(longLesson), *school.paper(longPaper));
    for (const int id : {legacyLesson.id, legacyPastLesson.id, legacyDemand.id}) {
        auto &course = *school.course(id);
        // Only the id by which the course names its paper changes. The paper stays the same, so
        // the explained questions still fit, and `School::paper` finds it by this id as well.
        course.paperId = school.paperOf(course).legacyId;
    }
}

} // namespace standin::sample

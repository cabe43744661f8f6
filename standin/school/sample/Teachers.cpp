/*
 * Turns a constant table into the school's teachers in one pass. Columns give the personal data,
 * while a row's position gives the id, member id, portrait, length of membership and part of the
 * fans. Moving or inserting a row therefore changes all of these for the rows after it. The row
 * whose id equals that of newTeacher gets the values of somebody who has just joined, and all rows
 * share one password.
 */
#include "platform/events/Clock.h"
#include "standin/school/Sample.h"
#include "standin/school/sample/Parts.h"

namespace standin::sample {
namespace {

// The enumerators are stored in the records as plain numbers from 0, so their order is part of the
// data.
enum Phase { Primary, Junior, Senior };
enum Sex { Male, Female };

// Holds plain pointers and numbers so that the whole table can be constexpr. The texts become
// strings only when a teacher is built.
struct Row {
    const char *account;
    const char *name;
    Sex sex;
    Phase phase;
    SubjectId subject;
    int years;
    const char *cityId;
    const char *school;
    // Separated by ASCII commas without spaces, since the parts are not trimmed.
    const char *styles;
    const char *introduction;
};

// clang-format off
constexpr Row kTeachers[] = {
    {"wangxiaoyan", "王晓燕", Female, Primary, Maths, 12, "330100", "青禾实验小学", "耐心细致,善用图形,互动多",
     "教了十二年小学数学，最喜欢用画图和折纸把抽象的分数讲明白。我相信没有学不会的孩子，只有还没找到的方法。"},
    {"liwenbo", "李文博", Male, Junior, Maths, 9, "320100", "望川中学", "思路清晰,一题多解",
     "连续六年带毕业班，擅长几何证明与函数综合题。课上先问“为什么”，再讲“怎么做”。"},
    {"zhangyaqin", "张雅琴", Female, Primary, Chinese, 18, "110100", "杏林坊小学", "亲切温和,重视朗读",
     "语文是读出来的。我会带着孩子们读古诗、讲故事、写日记，让表达成为一件快乐的事。"},
    {"chensimin", "陈思敏", Female, Primary, English, 6, "440300", "云帆外国语小学", "发音纯正,游戏教学",
     "英语专业八级，用儿歌、绘本和小游戏教自然拼读与语法，让孩子敢开口、爱开口。"},
    {"liujianguo", "刘建国", Male, Primary, Science, 21, "420100", "星湾小学", "动手实验,风趣幽默",
     "厨房就是实验室。一只杯子、一根吸管，就能带孩子发现身边的科学。"},
    {"zhoumubai", "周慕白", Male, Primary, Classics, 15, "370100", "知新书院", "旁征博引,娓娓道来",
     "研习并讲授传统经典十五年，不主张死记硬背，愿把古人的道理讲成孩子听得懂的故事。"},
    {"zhaohaifeng", "赵海峰", Male, Junior, Physics, 14, "610100", "砺行中学", "实验演示,深入浅出",
     "物理教研组长。每个公式都从一个实验讲起，帮助学生养成先画图、再列式的习惯。"},
    {"sunruolan", "孙若兰", Female, Senior, Chinese, 20, "320500", "听澜高级中学", "文采斐然,精批作文",
     "长期任教高三，专攻古诗文鉴赏与议论文写作。读懂一首诗，就是认识一个人。"},
    {"wuzhiyuan", "吴志远", Male, Senior, Maths, 17, "430100", "麓云高级中学", "逻辑严密,直击考点",
     "数学竞赛教练，善于把压轴题拆成几个熟悉的小问题，让中等生也能拿到步骤分。"},
    {"zhenglihua", "郑丽华", Female, Junior, Chemistry, 11, "510100", "锦溪中学", "口诀记忆,条理分明",
     "化学入门重在理解微观世界。我整理了一套口诀和思维导图，陪你稳稳走过初三。"},
    {"huangjiayi", "黄嘉怡", Female, Junior, English, 7, "440100", "南薰中学", "活泼开朗,情景教学",
     "把语法放进真实的对话里学。课堂节奏明快，每位同学都有开口的机会。"},
    {"linshuyao", "林书瑶", Female, Junior, Chinese, 8, "350200", "鹭汀中学", "细腻生动,读写结合",
     "从一篇课文读到一本书，从一个好句写到一篇好文章，阅读和写作从来不分家。"},
    {"hezhenyu", "何振宇", Male, Junior, History, 13, "410100", "嵩原中学", "故事性强,脉络清楚",
     "历史不是年份的堆砌。跟着时间轴和地图走一遍，来龙去脉自然就记住了。"},
    {"gaoxiaofeng", "高晓峰", Male, Junior, Geography, 10, "530100", "翠屏山中学", "图文并茂,见多识广",
     "走过二十多个省份，课件里的照片多是自己拍的。学地理，先学会读图。"},
    {"xujingyi", "许静宜", Female, Junior, Biology, 5, "370200", "海棠湾中学", "联系生活,板书精美",
     "喜欢观鸟和手绘生物图。希望每节课都让你对生命多一分好奇。"},
    {"maguodong", "马国栋", Male, Senior, Physics, 24, "210100", "北辰岭高级中学", "治学严谨,模型教学",
     "把高中物理归纳为三十个基本模型，吃透模型，再新的题也有迹可循。"},
    {"songjianing", "宋佳宁", Female, Senior, English, 9, "310100", "澄明外国语中学", "语法透彻,精讲长难句",
     "英语教育硕士，擅长长难句分析和读后续写，帮你从看得懂走到写得出。"},
    {"hanmingzhe", "韩明哲", Male, Senior, Chemistry, 16, "340100", "庐溪高级中学", "重视原理,讲练结合",
     "守恒与平衡是化学的两把钥匙。我的课不搞题海，每道例题都讲到能举一反三。"},
    {"fengwanqing", "冯婉清", Female, Senior, Politics, 12, "120100", "临津高级中学", "贴近生活,框架清晰",
     "用身边的事讲经济、法律与哲学，带你搭好知识框架，答题不再无话可说。"},
    {"caoliheng", "曹立恒", Male, Senior, Biology, 8, "500100", "缙川高级中学", "善于归纳,答疑及时",
     "遗传学硕士，专讲遗传规律与实验设计，把复杂的推理画成一张张简单的图。"},
    {"tangyuan", "唐远", Male, Senior, History, 1, "360100", "赣水高级中学", "", ""},
};
// clang-format on

} // namespace

void addTeachers(School &school) {
    for (const auto &row : kTeachers) {
        // Taken before emplace_back(), so the first teacher has index 0. Afterwards every number
        // below would be one higher.
        const int index = int(school.teachers.size());
        auto &added = school.teachers.emplace_back();
        added.id = teacher.id + index;
        // Matches a row only if newTeacher.id lies between teacher.id and teacher.id plus the last
        // index.
        const bool isNew = added.id == newTeacher.id;
        added.account = row.account;
        added.password = teacher.password;
        added.name = row.name;
        added.sex = row.sex;
        added.memberId = QString::number(80101 + index);
        added.cityId = row.cityId;
        // Reads the cityId set just above: "330100" keeps "33" and becomes "330000".
        added.provinceId = added.cityId.first(2) + "0000";
        added.schoolName = row.school;
        // Index 0 registered 900 days ago and index 10 590 days ago. The formula stays in the past
        // up to index 29, which gives one day; a longer table needs a smaller step.
        added.registered = Clock::wallMs() - (isNew ? 3 : 900 - 31 * index) * kDay;
        added.portrait = isNew ? -1 : index;
        added.phaseId = row.phase;
        added.subjectId = row.subject;
        added.yearsOfTeaching = row.years;
        // Nine years of teaching give four stars, ten give five.
        added.stars = isNew ? 0 : row.years < 10 ? 4 : 5;
        // Twelve years at index 0 make 276 fans, nine years at index 1 make 207 + 7 = 214.
        added.otherFans = isNew ? 0 : row.years * 23 + index * 7;
        // Without SkipEmptyParts an empty column would give a list with one empty style instead of
        // an empty list.
        added.styles = QString(row.styles).split(',', Qt::SkipEmptyParts);
        added.introduction = row.introduction;
    }
}

} // namespace standin::sample

/*
 * Writes the papers that lessons draw on, by subject. Small builders make one question of each
 * type and put its right answer into the written form of that type. The two `add` functions then
 * wrap the questions in a paper, number everything by its place in the school's list and share out
 * the marks. Because of this numbering, a paper put in between changes the ids of all papers and
 * questions after it.
 */
#include "standin/school/Sample.h"
#include "standin/school/sample/Parts.h"

namespace standin::sample {
namespace {

using enum QuestionType;

// In a stem, "()" stands for the brackets that take the answer.
Question single(const char *stem, QStringList options, const char *right, Figure figure = Figure::None) {
    // `right` is the letter of the option, counted from "A", so reordering the options means
    // changing it too.
    return {.type = Single, .stem = stem, .options = std::move(options), .answer = right, .figure = figure};
}

// `right` lists the letters in order, joined by commas without spaces, as in "A,C".
Question multiple(const char *stem, QStringList options, const char *right) {
    return {.type = Multiple, .stem = stem, .options = std::move(options), .answer = right};
}

// One entry for each "()" of the stem, in the same order: "5" and "6" become "5#@#6". A single
// blank is stored without the separator.
Question fillIn(const QString &stem, const QStringList &blanks, Figure figure = Figure::None) {
    return {.type = FillIn, .stem = stem, .answer = blanks.join("#@#"), .figure = figure};
}

Question judge(const QString &stem, bool isTrue) {
    return {.type = TrueFalse, .stem = stem, .answer = isTrue ? "Y" : "N"};
}

// Sets no right answer. The words added to the stem ask for the answer to be written on paper and
// uploaded as a photo.
Question photo(const char *stem) {
    return {.type = Photo, .stem = stem + QString("（写在纸上，拍照上传）")};
}

// Numbers the paper and its questions, and shares out 100 marks. A subject's papers go from easy to hard.
void add(School &school, Paper paper) {
    // Counted before the paper is added, so the first is number 1, with the legacy id "7001" and
    // questions from 101. Steps of 100 keep question ids apart for papers of up to 100 questions.
    const int number = int(school.papers.size()) + 1;
    paper.legacyId = QString::number(7000 + number);
    for (int id = number * 100; auto &question : paper.questions) {
        question.id = ++id;
        // A whole-number division: five questions give 20 marks each and fifty give 2. The number
        // of questions has to divide 100, as three would give only 33 each, 99 in all.
        question.score = 100 / int(paper.questions.size());
        // Replaces each empty pair, so a stem may have several blanks. Brackets with something in
        // them, like "(1, 1)" or "f(x)", stay as they are.
        question.stem.replace("()", "（　　）");
    }
    school.papers.push_back(std::move(paper));
}

// Puts the parts together for the `add` above, which sets the legacy id, question ids and marks.
void add(School &school, const QString &id, const char *name, SubjectId subject, int fromGrade,
         std::vector<Question> questions) {
    add(school,
        {.id = id, .name = name, .subjectId = subject, .fromGrade = fromGrade, .questions = std::move(questions)});
}

// clang-format off
void addMaths(School &school) {
    // Starts at grade 14, the lowest, so that each maths lesson finds a paper. Sums A and C both
    // make 1/2, while B makes 2/3 and D 1/4.
    add(school, fractionsPaper, "分数练习", Maths, 14, {
        single("下图中，涂色部分占整个圆的()。", {"1/4", "3/8", "3/5", "5/8"}, "B", Figure::ThreeEighths),
        multiple("下列算式中，结果等于 1/2 的有()。", {"1/4 + 1/4", "1/3 + 1/3", "5/6 − 1/3", "3/4 − 1/2"}, "A,C"),
        fillIn("1/2 + 1/3 的结果写成最简分数，分子是()，分母是()。", {"5", "6"}),
        judge("异分母分数相加，只要把分子和分母分别相加就可以了。", false),
        photo("小红看一本书，第一天看了全书的 1/4，第二天看了全书的 2/5。还剩全书的几分之几没有看？")});
    // From grade 20 on, and so after the paper for 14: the choice for a lesson goes by this order.
    // The side AB is the root of 36 + 64, which is 10, option C.
    add(school, "paper-junior-maths", "初中数学练习", Maths, 20, {
        single("如图，在直角三角形 ABC 中，∠C = 90°，AC = 6，BC = 8，则 AB 的长为()。", {"7", "9", "10", "14"}, "C", Figure::RightTriangle),
        multiple("下列各组数中，能作为直角三角形三边长的有()。", {"3，4，5", "5，12，13", "4，5，6", "8，15，17"}, "A,B,D"),
        fillIn("如图，抛物线 y = x² − 2x − 3 的对称轴是直线 x =()，函数的最小值是()。", {"1", "-4"}, Figure::Parabola),
        judge("方程 x² − 4x + 4 = 0 有两个相等的实数根。", true),
        photo("一架 5 米长的梯子斜靠在竖直的墙上，底端离墙 3 米。若顶端下滑 1 米，底端向外滑动多少米？")});
    // Only grades 23 and up get this one; grade 22 stays with the paper before. The fifth term is
    // 2 + 4 × 3 = 14, and the sum 5 × (2 + 14) / 2 = 40.
    add(school, "paper-senior-maths", "高中数学练习", Maths, 23, {
        single("曲线 y = x³ 在点 (1, 1) 处的切线的斜率为()。", {"1", "2", "3", "6"}, "C"),
        multiple("下列函数中，是奇函数的有()。", {"y = sin x", "y = cos x", "y = x³", "y = |x|"}, "A,C"),
        fillIn("等差数列的首项为 2，公差为 3，则第 5 项是()，前 5 项的和是()。", {"14", "40"}),
        judge("若可导函数在某点的导数为 0，则该点一定是它的极值点。", false),
        photo("求函数 f(x) = x³ − 3x 的单调区间和极值。")});
}

void addChinese(School &school) {
    add(school, "paper-primary-chinese", "小学语文练习", Chinese, 14, {
        single("“停车坐爱枫林晚，霜叶红于二月花”描写的季节是()。", {"春天", "夏天", "秋天", "冬天"}, "C"),
        multiple("下列成语中，出自寓言故事的有()。", {"守株待兔", "春暖花开", "亡羊补牢", "刻舟求剑"}, "A,C,D"),
        fillIn("补全诗句：春眠不觉晓，处处闻()。夜来风雨声，花落知()。", {"啼鸟", "多少"}),
        judge("“弯弯的月亮像一条小船”运用了比喻的修辞手法。", true),
        photo("用三四句话写一写你最喜欢的季节，至少用上一个比喻句。")});
    add(school, "paper-secondary-chinese", "中学语文练习", Chinese, 20, {
        single("“先天下之忧而忧，后天下之乐而乐”出自()。", {"《醉翁亭记》", "《岳阳楼记》", "《小石潭记》", "《桃花源记》"}, "B"),
        multiple("下列作家中，属于“唐宋八大家”的有()。", {"韩愈", "李白", "苏轼", "王安石"}, "A,C,D"),
        fillIn("补全名句：海内存知己，()。但愿人长久，()。", {"天涯若比邻", "千里共婵娟"}),
        judge("《朝花夕拾》是鲁迅的一部短篇小说集。", false),
        photo("从炼字的角度，赏析“春风又绿江南岸”中的“绿”字。")});
    // A subject of its own, so its place after the two Chinese papers does not affect which of
    // those a lesson gets.
    add(school, "paper-classics", "国学经典练习", Classics, 14, {
        single("“三人行，必有我师焉”出自()。", {"《论语》", "《孟子》", "《老子》", "《庄子》"}, "A"),
        multiple("下列典籍中，属于“四书”的有()。", {"《大学》", "《中庸》", "《诗经》", "《孟子》"}, "A,B,D"),
        fillIn("补全《三字经》：人之初，()。性相近，()。", {"性本善", "习相远"}),
        judge("“学而时习之，不亦说乎”中的“说”同“悦”，是愉快的意思。", true),
        photo("抄写“温故而知新，可以为师矣”，并用自己的话说说它的意思。")});
}

void addEnglish(School &school) {
    add(school, "paper-primary-english", "小学英语练习", English, 14, {
        single("There are three () under the tree.", {"child", "childs", "children", "childrens"}, "C"),
        multiple("下列单词中，表示水果的有()。", {"apple", "tiger", "banana", "pencil"}, "A,C"),
        fillIn("用 be 动词填空：I () a student, and she () my teacher.", {"am", "is"}),
        judge("动词 go 的过去式是 goed。", false),
        photo("用三到五句英语介绍你的家人。")});
    // In the fill-in question only the empty brackets become blanks; "(live)" and "(build)" remain
    // as hints.
    add(school, "paper-secondary-english", "中学英语练习", English, 20, {
        single("My brother usually () to school by bike, but today he is walking.", {"go", "goes", "going", "gone"}, "B"),
        multiple("This is the book () I bought yesterday. 可以填入空格的有哪些？", {"that", "who", "which", "where"}, "A,C"),
        fillIn("用所给动词的适当形式填空：She has () (live) here since 2015. The bridge was () (build) last year.", {"lived", "built"}),
        judge("句子 If it rains tomorrow, we will stay at home. 的时态是正确的。", true),
        photo("以 My Favourite Season 为题，写一篇约 60 词的短文。")});
}

void addSciences(School &school) {
    // The subjects here have one paper each. Science starts at grade 14 and the others at 20, so a
    // physics lesson for a lower grade would find no paper.
    add(school, "paper-science", "小学科学练习", Science, 14, {
        single("晾在阳光下的湿衣服慢慢变干，是因为水()了。", {"凝结", "蒸发", "结冰", "沸腾"}, "B"),
        multiple("下列物品中，能被磁铁吸引的有()。", {"铁钉", "铝片", "钢制回形针", "木块"}, "A,C"),
        fillIn("在标准大气压下，水在()℃ 时开始结冰，在()℃ 时沸腾。", {"0", "100"}),
        judge("月亮自己会发光。", false),
        photo("画一幅自然界水循环的示意图，标出蒸发、凝结和降水。")});
    // The stem of the lever question gives no force or length, so its answer, "10 N", depends on
    // the figure.
    add(school, "paper-physics", "物理练习", Physics, 20, {
        single("如图，轻质杠杆在水平位置平衡，则拉力 F 的大小为()。", {"5 N", "10 N", "20 N", "40 N"}, "B", Figure::Lever),
        multiple("下列工具在正常使用时，属于省力杠杆的有()。", {"开瓶器", "镊子", "羊角锤", "钓鱼竿"}, "A,C"),
        fillIn("10 Ω 的电阻两端加 5 V 电压，通过它的电流是()A，它消耗的电功率是()W。", {"0.5", "2.5"}),
        judge("物体运动得越快，它的惯性就越大。", false),
        photo("质量为 2 kg 的物体静止在光滑水平面上，受到 6 N 的水平拉力。求它的加速度和 4 s 内的位移。")});
    add(school, "paper-chemistry", "化学练习", Chemistry, 20, {
        single("空气中体积分数最大的气体是()。", {"氧气", "二氧化碳", "稀有气体", "氮气"}, "D"),
        multiple("下列变化中，属于化学变化的有()。", {"铁钉生锈", "冰雪融化", "蜡烛燃烧", "粮食酿酒"}, "A,C,D"),
        fillIn("配平化学方程式：4P +()O₂ → ()P₂O₅（条件：点燃）", {"5", "2"}),
        judge("化学反应前后，原子的种类和数目都不改变。", true),
        photo("电解 36 g 水，最多能得到多少克氢气？写出化学方程式和计算过程。")});
    add(school, "paper-biology", "生物练习", Biology, 20, {
        single("绿色植物进行光合作用的场所是()。", {"线粒体", "叶绿体", "细胞核", "液泡"}, "B"),
        multiple("下列结构中，植物细胞和动物细胞都有的是()。", {"细胞壁", "细胞膜", "细胞质", "叶绿体"}, "B,C"),
        fillIn("正常人的体细胞中有()对染色体，人的心脏有()个腔。（填数字）", {"23", "4"}),
        judge("植物只在夜间进行呼吸作用。", false),
        photo("豌豆的高茎（D）对矮茎（d）为显性。画出 Dd 自交的遗传图解，并写出后代的性状比。")});
}

void addHumanities(School &school) {
    // The thirteenth paper, so its questions are 1301 to 1305 and its legacy id is "7013".
    add(school, "paper-history", "历史练习", History, 20, {
        single("我国历史上第一个统一的中央集权的封建王朝是()。", {"夏朝", "西周", "秦朝", "西汉"}, "C"),
        multiple("下列发明中，属于中国古代四大发明的有()。", {"造纸术", "地动仪", "指南针", "火药"}, "A,C,D"),
        fillIn("西汉时两次出使西域的是()；辛亥革命爆发于()年。", {"张骞", "1911"}),
        judge("“贞观之治”出现在唐太宗统治时期。", true),
        photo("列举秦始皇巩固统一的三项措施，并说明其中一项的影响。")});
    add(school, "paper-geography", "地理练习", Geography, 20, {
        single("我国地势的总特征是()。", {"西高东低", "东高西低", "南高北低", "中间高四周低"}, "A"),
        multiple("下列现象中，由地球自转产生的有()。", {"昼夜交替", "四季变化", "各地的时间差异", "太阳东升西落"}, "A,C,D"),
        fillIn("我国最长的河流是()，世界上面积最大的大洋是()。", {"长江", "太平洋"}),
        judge("在同一幅地形图上，等高线越密集，坡度越缓。", false),
        photo("画出地球五带的示意图，标出回归线和极圈的纬度。")});
    add(school, "paper-politics", "政治练习", Politics, 20, {
        single("我国的根本法是()。", {"民法典", "刑法", "宪法", "教育法"}, "C"),
        multiple("下列各项中，既是我国公民的权利又是义务的有()。", {"受教育", "劳动", "依法纳税", "言论自由"}, "A,B"),
        fillIn("商品的两个基本属性是()和()。", {"使用价值", "价值"}),
        judge("其他条件不变时，商品供不应求，价格一般会上涨。", true),
        photo("用量变与质变的关系，谈谈你对“千里之行，始于足下”的理解。")});
}
// clang-format on

std::vector<Question> fiftySums() {
    std::vector<Question> questions;
    // Each round adds a sum and a statement to judge, which makes fifty questions.
    for (int n = 0; n < 25; ++n) {
        // The first number lies between 12 and 49 and does not repeat within 25 rounds, so no sum
        // comes twice. The first two are 12 + 15 and 19 + 26.
        const int a = 12 + n * 7 % 38;
        const int b = 15 + n * 11 % 33;
        questions.push_back(fillIn(QString("%1 + %2 =()").arg(a).arg(b), {QString::number(a + b)}));
        // Factors of 3 to 9 and 5 to 9. The remainders by 7 and 5 repeat together only after 35
        // rounds, so the pairs differ too.
        const int c = 3 + n % 7;
        const int d = 5 + n % 5;
        // Each third statement is wrong by one factor, as if the other were one larger: 3 × 5 is
        // given as 18. As `c` is at least 3, such a product is indeed false. That makes 9 false
        // statements and 16 true ones.
        const int error = n % 3 == 0 ? c : 0;
        questions.push_back(judge(QString("%1 × %2 = %3").arg(c).arg(d).arg(c * d + error), error == 0));
    }
    return questions;
}

} // namespace

// Within a subject the order must go from easy to hard, while the order of the subjects only
// affects the numbering.
void addPapers(School &school) {
    addMaths(school);
    addChinese(school);
    addEnglish(school);
    addSciences(school);
    addHumanities(school);
    // Comes last, as number 16, and so leaves the numbers of the others alone. A lesson gets it
    // only by name, in `addLessons`.
    add(school, longPaper, "口算五十题", Maths, 14, fiftySums());
}

} // namespace standin::sample

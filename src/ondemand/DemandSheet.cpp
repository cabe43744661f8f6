/*
 * Puts a description and a question pager in the same place under a strip of two tabs, and shows
 * one of them at a time. The constructor builds only the strip; addPanels() must run before
 * showQuestions(), which uses the pager unchecked. Tab changes and newly shown questions are both
 * reported through the onChange option, so its owner has one place to update from.
 */
#include "ondemand/DemandSheet.h"

#include "core/base/CommText.h"
#include "core/base/GradeData.h"
#include "core/base/HeadData.h"
#include "core/base/LanguageManager.h"
#include "core/base/SubjectData.h"
#include "core/base/qorin.h"
#include "lessons/CourseDescription.h"
#include "widgets/GlobalBtn.h"

using LanguageManager::getString;

namespace {

constexpr QSizeF kTabStripSize{qorin::AppWidth, 100};
constexpr QPointF kPanelPos{0, kTabStripSize.height() + 5};
constexpr QSizeF kRowButtonSize{170, 78};
// Measured from the right edge: the button ends 41 units before it and so starts at AppWidth -
// 211.
constexpr QPointF kRowButtonPos{qorin::AppWidth - 41 - kRowButtonSize.width(), 62};

// The description as the on-demand detail draws it.
const DescriptionLayout kDescriptionLayout{
    .teacher = {.height = 244,
                .headLeft = 30,
                .textLeft = 30 + HeadData::kSide + 30,
                .lineGap = 20,
                .infoSize = StyleConfig::F3,
                .arrowPicture = "/res/global/bt_arrow_right.png",
                .arrowScale = 2,
                .arrowMargin = 42},
    .rowHeight = 125,
    .lineHeight = 1,
    .columns = {53, 680},
    .labelColor = StyleConfig::C4,
    .headingSize = StyleConfig::F3,
    .headingGap = 55,
    .textGap = 54,
    .textMargin = 55,
    .textColor = StyleConfig::C2,
    .leading = 36,
    .endGap = 50,
};

QString orText(const QString &text, const QString &fallback) {
    return text.isEmpty() ? fallback : text;
}

// The name line joins its three parts with single spaces, and an empty part still leaves its
// space. The years always carry their unit text.
TeacherSummary teacherOf(const DemandDetailRecord &lesson, const Callback<> &onTap) {
    const QStringList name{lesson.memberId(), lesson.teacherName(),
                           lesson.yearsOfTeaching() + getString("TeacherListTeacherYearTxt")};
    return {.account = lesson.teacherAccount(),
            .sex = lesson.teacherSex(),
            .nameLine = name.join(' '),
            .infoLine = lesson.schoolName().trimmed(),
            .stars = lesson.teacherStars(),
            .onTap = onTap};
}

// Each fact is a label key and its text, here and there with a third entry. The price always has
// two decimals, so 12.5 reads ￥12.50, and the book is always shown as "--".
std::vector<CourseDescription::Fact> factsOf(const DemandDetailRecord &lesson) {
    return {{"gradeGroup", Comm::phaseNameByGradeId(lesson.gradeId())},
            {"global_grade", GradeData::getNameById(lesson.gradeId())},
            {"global_subject", SubjectData::getNameById(lesson.subjectId())},
            {"global_book", "--"},
            {"global_classTime", QString::number(lesson.minutes()) + getString("CommMin")},
            {"global_price", "￥" + QString::number(lesson.price(), 'f', 2), "RMB"},
            {"global_publishDate", lesson.publicTime()}};
}

} // namespace

DemandSheet::DemandSheet(Options options)
    : _options(std::move(options)), details(add<BaseBtnGroup>(kTabStripSize, true)) {
    // The order sets the tab indexes: showDescription() relies on the description being 0.
    details->setBtn({"简介", "目录"});
    details->on(BaseBtnGroup::BTN_CLICK, this, &DemandSheet::detailChange);
}

// Both panels are built before detailChange() runs, because it tests only the pager and then uses
// the description too.
void DemandSheet::addPanels(const DemandDetailRecord &lesson, const QuestionList &questions) {
    initCateLog(questions);
    initDescPanel(lesson);
    detailChange();
}

void DemandSheet::showQuestions() {
    _showsQuestions = true;
    _pager->show();
}

void DemandSheet::showDescription() {
    details->setChoseByIndex(0);
    // Called directly, so the panels follow the new choice whether or not setting it by index
    // raises a click.
    detailChange();
}

void DemandSheet::initCateLog(const QuestionList &questions) {
    // The pager starts 105 units down and is that much lower than the sheet, so both end at the
    // same edge: a sheet of 1000 leaves it 895. It calls addRowButton() to decorate its pages.
    _pager = addAt<QuestionPager>(kPanelPos, questions,
                                  PagerOptions{.height = _options.height - kPanelPos.y(),
                                               .lineHeight = 1,
                                               .scrollsAtFirst = true,
                                               .decorate = std::bind_front(&DemandSheet::addRowButton, this)});
    _pager->on(QuestionPager::SHOWN, this, [this] { _options.onChange(); });
    if (_options.dropsOldRowButton)
        _pager->on(QuestionPager::TURNING, this, &DemandSheet::dropRowButton);
}

void DemandSheet::initDescPanel(const DemandDetailRecord &lesson) {
    const CourseDescription::Content content{.teacher = teacherOf(lesson, _options.onTeacher),
                                             .facts = factsOf(lesson),
                                             .introduction = orText(lesson.introduction(), "该课程暂无介绍。")};
    _description = addAt<CourseDescription>(kPanelPos, content, _options.height - kPanelPos.y(), kDescriptionLayout);
}

// Puts a play button on the page of a processed question; other pages get none, and reviewBt then
// keeps what it held. The member refers only to the button added last, which is the one that
// dropRowButton() removes.
void DemandSheet::addRowButton(Node &page, const ExamQuestion &question) {
    if (!question.processed)
        return;
    const GlobalBtn::Style style;
    reviewBt = page.addAt(kRowButtonPos);
    reviewBt->setName("rowPlay");
    reviewBt->keepAspect(Qt::AlignRight | Qt::AlignTop); // as the page does, or it would reach into the text
    reviewBt->graphics().fillRoundRect({{}, kRowButtonSize}, style.corner, StyleConfig::C0);
    // A swipe that begins on the button turns the page, and plays nothing.
    reviewBt->add<GlobalBtn>(kRowButtonSize, getString("play"), style)
        ->on(GlobalBtn::BTN_CLICK, this, [this, index = question.index] {
            // The index was captured when the page was decorated. A button made for question 3
            // does nothing once pageIndex() has moved to 4.
            if (index == pageIndex())
                _options.onRowPlay();
        });
}

void DemandSheet::dropRowButton() {
    // The member is emptied as the button is removed, so a further turn before a new button is
    // added finds nothing to do.
    if (reviewBt)
        std::exchange(reviewBt, nullptr)->removeFromParent();
}

void DemandSheet::detailChange() {
    // Before addPanels() there are no panels to switch, but the change of tab is still reported.
    if (_pager) {
        _pager->setVisible(isOnCatalogue());
        _description->setVisible(!isOnCatalogue());
    }
    _options.onChange();
}

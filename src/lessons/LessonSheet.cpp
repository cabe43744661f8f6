/*
 * Lays the header, the tab strip and the two tabs on one panel, which slides up by the header's
 * height inside a clipped sheet. The header is built first, because its measured height places
 * what stands below it. Drags on either tab end in `toggleHeader`, which flips `_isCollapsed`;
 * that flag decides both which drag direction moves the header next and how long the tabs are.
 */
#include "lessons/LessonSheet.h"

#include "core/base/AppConfig.h"
#include "core/base/CommText.h"
#include "core/base/GradeData.h"
#include "core/base/LanguageManager.h"
#include "core/base/StyleConfig.h"
#include "core/base/SubjectData.h"
#include "core/base/qorin.h"
#include "platform/display/Stage.h"
#include "widgets/BaseBtnGroup.h"
#include "widgets/IconLabel.h"

using namespace StyleConfig;

namespace {

constexpr qreal kMargin = 50;
constexpr qreal kInnerWidth = qorin::AppWidth - 2 * kMargin;
constexpr qreal kTitleTop = 40;
constexpr qreal kLongTitleHeight = 120; // the lines that do not fit are left out
constexpr qreal kHeaderGap = 20;
constexpr qreal kIconGap = 10;
constexpr qreal kInfoGap = 44;
constexpr QSizeF kTabStripSize{qorin::AppWidth, 100};
constexpr auto kFoldTime = 100ms;

// A name of one line shrinks the box to its text, so that the info row moves up to it. A longer
// one keeps the lines that fit whole: four lines in 160 units give 120 * 4 / 160 = 3 lines.
Ref<Node> makeTitle(const QString &name) {
    auto title =
        make<BaseText>(name, kInnerWidth, F2, C2, Align::Left, TextOptions{.wrap = true, .height = kLongTitleHeight});
    if (title->lineCount() <= 1)
        title->fitHeight();
    else
        title->keepLines(int(kLongTitleHeight * title->lineCount() / title->textHeight()));
    return title;
}

Ref<Node> makeInfoRow(const LessonRecord &lesson) {
    // The record's times are in milliseconds and the length is wanted in seconds: a lesson of
    // 2,700,000 ms passes 2700.
    const auto time = Comm::timeToStr(lesson.startTime(), Comm::TimeForm::DayPaddedTime) + " "
                      + Comm::secToMinStr((lesson.endTime() - lesson.startTime()) / 1000);
    auto row = make<Node>();
    const auto seats = row->addChild(makeIconLabel("/res/global/ic_man_s.png", lesson.seatText(), F5, C3, kIconGap));
    // Placed from the right edge of the seat label, so a longer text such as "118/130" pushes the
    // time along instead of running into it.
    row->addChild(makeIconLabel("/res/global/ic_time_s.png", time, F5, C3, kIconGap))->setX(seats->right() + kInfoGap);
    row->keepAspect(Qt::AlignLeft | Qt::AlignVCenter);
    return row;
}

// A phase outside the name list gives an empty text rather than an error, and trimming removes the
// blank that an empty first or last fact leaves in the joined line.
TeacherSummary teacherOf(const LessonRecord &lesson, const Callback<> &onTap) {
    const QStringList facts{AppConfig::PHASE_NAME_ARR.value(lesson.teacherPhase()),
                            SubjectData::getNameById(lesson.teacherSubjectId()), lesson.schoolName()};
    return {.account = lesson.teacherAccount(),
            .sex = lesson.teacherSex(),
            .nameLine = lesson.teacherName() + "  " + lesson.value()["yearsOfTeaching"].toText()
                        + LanguageManager::getString("TeacherListTeacherYearTxt"),
            .infoLine = facts.join(' ').trimmed(),
            .showsGender = true,
            .onTap = onTap};
}

std::vector<CourseDescription::Fact> factsOf(const LessonRecord &lesson) {
    // A lesson without a publish time would claim the first day of 1970.
    const double published = lesson.publishTime();
    return {{"gradeGroup", Comm::phaseNameByGradeId(lesson.gradeId())},
            {"global_grade", GradeData::getNameById(lesson.gradeId())},
            {"global_subject", SubjectData::getNameById(lesson.subjectId())},
            {"global_book", "--"},
            {"global_publishDate", published == 0 ? "--" : Comm::timeToStr(published, Comm::TimeForm::LongDate)}};
}

} // namespace

// `addHeader` runs in the initializer list and fills `_title` and `_info`. Both, and `_panel`,
// must therefore stay declared before `_headerHeight`; declared after it, their own initialization
// would come later and clear them again.
LessonSheet::LessonSheet(const LessonRecord &lesson, const QuestionList &questions, qreal height,
                         const Callback<> &onTeacher)
    : _height(height), _panel(add()), _headerHeight(addHeader(lesson)) {
    // The folded panel stands at a negative y, and without the clip its header would show above
    // the sheet.
    setClipRect({0, 0, qorin::AppWidth, height});
    const auto tabs = _panel->addAt<BaseBtnGroup>({0, _headerHeight}, kTabStripSize, true);
    tabs->setBtn({"简介", "目录"});
    tabs->on(BaseBtnGroup::BTN_CLICK, this, [this, &strip = *tabs] { showTab(strip.dealBoxIndex()); });

    addDescription(lesson, onTeacher);
    // Without questions `_pager` stays null and the second tab is blank, which is why `showTab`
    // and `fitTabs` test it.
    if (!questions.empty())
        addCatalogue(questions);
    // Comes after both tabs are built: it dereferences the description, and it hides the pager
    // that `addCatalogue` has just shown.
    showTab(0);
}

// The header; gives its height.
qreal LessonSheet::addHeader(const LessonRecord &lesson) {
    _title = _panel->addChild(makeTitle(lesson.name()));
    _title->setPos(kMargin, kTitleTop);
    _info = _panel->addChild(makeInfoRow(lesson));
    _info->setPos(kMargin, _title->bottom() + kHeaderGap);
    const auto price = _panel->addAt<BaseText>({kMargin, _info->bottom() + kHeaderGap / 2},
                                               "￥" + QString::number(lesson.price(), 'f', 2), kInnerWidth, F3, C1);
    // Rounded up to a whole unit, because the tabs' place and the slide distance both come from
    // this height: a price ending at 251.3 gives 272.
    return std::ceil(price->bottom() + kHeaderGap);
}

// The tabs.

void LessonSheet::addDescription(const LessonRecord &lesson, const Callback<> &onTeacher) {
    const auto introduction = lesson.introduction();
    const CourseDescription::Content content{.teacher = teacherOf(lesson, onTeacher),
                                             .facts = factsOf(lesson),
                                             .introduction =
                                                 introduction.isEmpty() ? "该课程暂无简介。" : introduction};
    _description = _panel->addAt<CourseDescription>({0, tabTop()}, content, tabHeight());
    _description->window().viewPort()->on(PointerEvent::Press, this, &LessonSheet::beginDescriptionDrag);
}

void LessonSheet::addCatalogue(const QuestionList &questions) {
    _pager = _panel->addAt<QuestionPager>({0, tabTop()}, questions,
                                          PagerOptions{.height = tabHeight(),
                                                       .stripEnd = IndexStrip::End::Stride,
                                                       .colorOf = [](const ExamQuestion &) { return C1; }});
    // The pager reports a vertical drag and goes on with it by itself unless the header is to
    // move. In that case its own gesture is cancelled first, so that one drag does not both scroll
    // the questions and move the header.
    _pager->on(QuestionPager::VERTICAL_DRAG, this, [this](const Value &drag) {
        if (!movesHeader(drag["down"].toBool()))
            return;
        _pager->window().cancelGesture();
        toggleHeader();
    });
    _pager->show();
}

void LessonSheet::showTab(int index) {
    _description->setVisible(index == 0);
    if (_pager)
        _pager->setVisible(index == 1);
}

qreal LessonSheet::tabTop() const {
    return _headerHeight + kTabStripSize.height();
}

// Folded, the strip stands at the sheet's top and the tabs gain the header's height. With a sheet
// of 1000, a header of 300 and the strip of 100, a tab is 600 long while the header is open and
// 900 when it is folded.
qreal LessonSheet::tabHeight() const {
    return _height - (_isCollapsed ? kTabStripSize.height() : tabTop());
}

void LessonSheet::fitTabs() {
    _description->setHeight(tabHeight());
    if (_pager)
        _pager->setHeight(tabHeight());
}

// The header.

// The description stands still until the finger's first move has shown whether the drag is meant for the header.
void LessonSheet::beginDescriptionDrag() {
    _description->window()._canScrollToY = false;
    // The y axis points down, so a larger y than at the press means a downward drag. A first move
    // that is purely sideways leaves y equal and counts as upward.
    stage().once(PointerEvent::Move, this, [this, pressY = stage().pointerPosition().y()] {
        decideDescriptionDrag(stage().pointerPosition().y() > pressY);
    });
    // A tap lifts the finger without a move. The waiting listener is removed then, or it would
    // take the next, unrelated move for the start of a drag.
    stage().once(PointerEvent::Release, this, [this] { stage().off(PointerEvent::Move, this); });
}

// With the header open an upward drag folds it, and with it folded a downward drag opens it. In
// the other two cases the description gets its scrolling back at once.
void LessonSheet::decideDescriptionDrag(bool isDown) {
    if (movesHeader(isDown))
        toggleHeader({this, &LessonSheet::handDragToDescription});
    else
        _description->window()._canScrollToY = true;
}

// Scrolling was locked at the press, so it has to be released here too. The press is replayed only
// if the finger is still down after the slide; the same drag then goes on as a scroll from where
// the finger is now.
void LessonSheet::handDragToDescription() {
    auto &window = _description->window();
    window._canScrollToY = true;
    if (window._down)
        window.clipMask()->simulatePress();
}

// The panel slides first, and the tabs take their new length once it has arrived. The title and the info row leave at
// once and come back last; only the price slides under the title bar.
void LessonSheet::toggleHeader(const Callback<> &then) {
    // Flipped before the slide starts, so a further drag in the same direction no longer counts as
    // one for the header, and `fitTabs` measures for the new state.
    _isCollapsed = !_isCollapsed;
    if (_isCollapsed) {
        _title->setVisible(false);
        _info->setVisible(false);
    }
    // With a header of 300 the panel goes to y = -300, which brings the strip from 300 to 0.
    Tween::to(_panel, kFoldTime).y(_isCollapsed ? -_headerHeight : 0).then(this, [this, then] {
        fitTabs();
        // Runs after `fitTabs`, so that a drag handed on to the description meets the window at
        // its new length.
        then();
        // Reads the flag on arrival, not the value from the start: a header folded again in the
        // meantime keeps its title hidden.
        if (!_isCollapsed) {
            _title->setVisible(true);
            _info->setVisible(true);
        }
    });
}

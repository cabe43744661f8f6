#include "lessons/LessonDetailBase.h"

#include "core/base/LanguageManager.h"
#include "core/shell/NavManager.h"
#include "core/shell/ViewManager.h"
#include "lessons/LessonSheet.h"
#include "widgets/TopBar.h"

LessonDetailBase::LessonDetailBase(QString modName, Value param, Options options)
    : View(std::move(modName), param), _options(std::move(options)), _lesson(std::move(param)) {}

void LessonDetailBase::init() {
    View::init();
    drawBackground(StyleConfig::C0);
    add<TopBar>(LanguageManager::getString("OrderLessonInfoViewTitleTxt"),
                TopBarOptions{.onBack = {this, &LessonDetailBase::goBack}, .bold = true, .lineWidth = 1});
    _loader = add<ExamLoader>(ExamLoader::Options{.asGuest = _options.asGuest,
                                                  .paperId = param()["examId"],
                                                  .lessonId = param()["lessonId"],
                                                  .id = param()["id"],
                                                  .keeper = param(),
                                                  .reuseKept = !_lesson.loadsPaperAfresh(),
                                                  .onLoaded = {this, &LessonDetailBase::buildBody},
                                                  .onFailed = {this, [this] { buildBody(nullptr); }}});
    complate();
}

void LessonDetailBase::entered() {
    _loader->start();
}

void LessonDetailBase::destory() {
    if (_lesson.loadsPaperAfresh())
        ExamPackage{_lesson.examId()}.remove();
    View::destory();
}

void LessonDetailBase::buildBody(const Ref<ExamPaper> &paper) {
    _paper = paper;
    addAt<LessonSheet>({0, TopBar::kHeight}, _lesson, paper ? paper->questions : QuestionList(),
                       DetailBar::kTop - TopBar::kHeight, Callback<>(this, &LessonDetailBase::openTeacher));
    // The bar has no ground of its own. The student's detail keeps the left half for the share button, built or not;
    // the guest's main button spans the whole width.
    fillBar(*add<DetailBar>(DetailBarOptions{
        .ground = false,
        .mainButtonLeft = _options.asGuest ? std::nullopt : std::optional<qreal>(qorin::AppWidth / 2)}));
}

void LessonDetailBase::openTeacher() {
    if (ViewManager::nameBelow(this) == _options.teacherPage) {
        // A seat booked here would not show on the teacher's page until it was opened again; a guest books nothing.
        if (!_options.asGuest)
            _lesson.update();
        return close();
    }
    _lesson.setHideNav();
    NavManager::pushOverBar(_options.teacherPage, param());
}

void LessonDetailBase::goBack() {
    if (_lesson.showType() != LessonRecord::SHOW_APPOINTLIST)
        _lesson.update();
    _loader->cancel();
    if (_lesson.hideNva())
        close();
    else
        closeToBar();
}

/*
 * Chains three columns so that choosing a row refills the next column and chooses its first row,
 * down to the subject, whose value is kept for the owner. The dim area below fills the rest of the
 * screen and reports a tap as CLOSE.
 */
#include "widgets/BaseScreenArea.h"

#include "core/base/CommDisplay.h"
#include "core/base/qorin.h"
#include "widgets/TopBar.h"

namespace {

using namespace StyleConfig;

constexpr qreal kColumnHeight = 800;
constexpr qreal kDimAlpha = 0.3;
constexpr QRgb kBlack = 0x000000;

constexpr FilterColumn::Look kStages{{0, 0, 280, kColumnHeight}, {C13, C16, kBlack}};
constexpr FilterColumn::Look kGrades{{280, 0, 340, kColumnHeight}, {C15, C0, kBlack, C1}};
constexpr FilterColumn::Look kSubjects{{620, 0, 460, kColumnHeight}, {C0, C13, kBlack}};

} // namespace

BaseScreenArea::BaseScreenArea() {
    const auto addColumn = [this](const FilterColumn::Look &look, auto onChoice) {
        return add<FilterColumn>(look, FilterColumn::Kind::Chooser, FilterColumn::OnChoice(this, onChoice)).get();
    };
    // The rows must be in place before the first is chosen, since that choice runs the column's
    // callback and so restarts the column after it.
    const auto restart = [](FilterColumn *column, const FilterChoices &choices) {
        column->setChoices(choices);
        column->chooseFirst();
    };
    // Built from right to left, because each callback copies the pointer to the column it
    // restarts.
    auto *subjects = addColumn(kSubjects, [this](const FilterChoice &subject) { _subjectChoseData = subject.value; });
    auto *grades = addColumn(
        kGrades, [=](const FilterChoice &grade) { restart(subjects, GradeChoices::subjectsFiledUnder(grade.value)); });
    auto *stages =
        addColumn(kStages, [=](const FilterChoice &stage) { restart(grades, GradeChoices::gradesOf(stage.value)); });
    // Starts the whole chain, so a subject is looked up before the owner first asks for it.
    restart(stages, GradeChoices::stages());

    const auto dim = addAt({0, kColumnHeight});
    dim->graphics().fillRect({0, 0, qorin::AppWidth, qorin::AppHeight - TopBar::kHeight - kColumnHeight}, kBlack,
                             kDimAlpha);
    dim->on(PointerEvent::Click, this, [this] { dispatch(CLOSE); });
}

void BaseScreenArea::destory() {
    // Takes away the columns and the dim; subjectId() still gives the last choice.
    Comm::removeAllChild(*this);
}

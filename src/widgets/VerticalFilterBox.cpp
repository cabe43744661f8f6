/*
 * Builds the filter bar and its three panels, which share one dimmed backdrop. Tapping a header
 * runs `open`, which puts that header's panel into the backdrop and the backdrop on the pop-up
 * layer. Choices are written to `_values`; `finishChoice` then takes the backdrop away and raises
 * CHOSE_OVER. The headers stay selected until `hideSelect` is called.
 */
#include "widgets/VerticalFilterBox.h"

#include "core/base/AppConfig.h"
#include "core/base/qorin.h"

namespace {

using namespace StyleConfig;

constexpr qreal kGradePanelHeight = 12 * FilterBoxItem::kHeight;
constexpr qreal kDimAlpha = 0.3;
constexpr auto kOpenArrow = "/res/global/bt_arrow_top.png";
constexpr auto kClosedArrow = "/res/global/bt_arrow_bottom.png";

// A chosen row takes the colour of the column to its right.
constexpr FilterColumn::Look kStages{{0, 0, 279, kGradePanelHeight}, {C7, C13}};
// The columns adjoin: this one starts where the stages end, at 279, and ends at 279 + 340 = 619,
// where the subjects begin.
constexpr FilterColumn::Look kGrades{{279, 0, 340, kGradePanelHeight}, {C13, C6}};
constexpr FilterColumn::Look kSubjects{{619, 0, 460, kGradePanelHeight}, {C6, C0}};
constexpr FilterBoxItem::Colors kListColors{C0, C7};

} // namespace

VerticalFilterBox::VerticalFilterBox(QSizeF size, const QStringList &headers) : _barHeight(size.height()) {
    graphics().fillRect({{}, size}, C0);
    addHeaders(size, headers);
    buildGradePanel();
    _payPanel = makeListPanel(PAY, {{"全部", 0}, {"免费", 1}, {"收费", 2}}, _values.payType);
    _sortPanel = makeListPanel(SORT, {{"最新", 0}, {"最热", 1}}, _values.sortType);

    _dimmer->on(PointerEvent::Click, this, [this](const Event &event) {
        // Clicks inside the panel arrive here too, since it is a child of the backdrop; only one
        // on the backdrop itself closes it.
        if (event.target() == _dimmer.get())
            finishChoice();
    });
    // The backdrop hangs on the pop-up layer and not on the bar, so it would stay on the screen
    // after the bar had gone.
    on(RemovedFromStage, this, &VerticalFilterBox::hideSelect);
}

void VerticalFilterBox::init(const Preset &preset) {
    _stages->chooseLabel(preset.bigGroup);
    _sortPanel->chooseValue(preset.sortType);
}

void VerticalFilterBox::hideSelect() {
    _dimmer->removeFromParent();
    for (const auto &header : _headers)
        header->setSelect(false);
}

void VerticalFilterBox::addHeaders(QSizeF size, const QStringList &names) {
    // The headers follow this fixed order, whatever the order of `names`. Two names give each
    // header half of the width.
    for (const QString name : {GRADE, PAY, SORT}) {
        if (!names.contains(name))
            continue;
        const qreal width = qorin::AppWidth / qreal(names.size());
        const auto header =
            addAt<CheckButton>({width * childCount(), 0}, QSizeF(width, size.height()), name, kOpenArrow, kClosedArrow);
        header->setName(name);
        header->codeUnSelectEvent = false;
        header->on(CheckButton::SELECT, this, [this, name] { open(name); });
        header->on(CheckButton::UNSELECT, this, &VerticalFilterBox::finishChoice);
        _headers.push_back(header);
    }
    // A second pass, because each header's group holds all the headers, itself included.
    for (const auto &header : _headers)
        header->buttonGroup.assign(_headers.begin(), _headers.end());
}

void VerticalFilterBox::buildGradePanel() {
    const auto addColumn = [this](const FilterColumn::Look &look, auto onChoice) {
        return _gradePanel->add<FilterColumn>(look, FilterColumn::Kind::FilterBar,
                                              FilterColumn::OnChoice(this, onChoice));
    };
    _stages = addColumn(kStages, &VerticalFilterBox::onStageChosen);
    _grades = addColumn(kGrades, &VerticalFilterBox::onGradeChosen);
    // Only a subject closes this panel. A stage or a grade just refills the columns to its right.
    _subjects = addColumn(kSubjects, [this](const FilterChoice &subject) {
        _values.subjectId = subject.value;
        finishChoice();
    });
    _stages->setChoices(GradeChoices::stages());
    // A stage choice refills the grades and the subjects, so all three columns have to exist
    // before one is made.
    _stages->chooseFirst();
}

// `value` has to be a field of `_values`: the panel's callback keeps the reference and writes to
// it at each choice, long after this method has returned.
Ref<FilterColumn> VerticalFilterBox::makeListPanel(const char *header, const FilterChoices &choices, int &value) {
    const auto onChoice = [this, header, &value](const FilterChoice &choice) {
        value = choice.value;
        setHeaderText(header, choice.label);
        finishChoice();
    };
    const QRectF area(0, 0, qorin::AppWidth, FilterBoxItem::kHeight * qreal(choices.size()));
    auto panel = make<FilterColumn>(FilterColumn::Look{area, kListColors}, FilterColumn::Kind::FilterBar,
                                    FilterColumn::OnChoice(this, onChoice));
    panel->setChoices(choices);
    panel->chooseFirst();
    return panel;
}

void VerticalFilterBox::setHeaderText(const QString &header, const QString &text) {
    // Looks for the node's name, which stays the same while the text shown changes. A bar built
    // without this header is left as it is.
    if (const auto button = std::ranges::find(_headers, header, &Node::name); button != _headers.end())
        (*button)->setText(text);
}

// Until a grade is picked, the filter covers all the grades of the stage, or has no grade list
// when the stage stands for all. The old subject belonged to another grade, so it is dropped and
// its column emptied.
void VerticalFilterBox::onStageChosen(const FilterChoice &stage) {
    setHeaderText(GRADE, stage.label);
    _values.gradeIds.reset();
    if (stage.value != GradeChoices::kAllStages)
        _values.gradeIds = AppConfig::GRADE_CONFIG.value(stage.value);
    _values.subjectId = -1;
    _grades->setChoices(GradeChoices::gradesOf(stage.value));
    _subjects->setChoices({});
}

void VerticalFilterBox::onGradeChosen(const FilterChoice &grade) {
    // Narrows the stage's list to one: from grades 7, 8 and 9, choosing 8 leaves only 8.
    _values.gradeIds = QList{grade.value};
    _values.subjectId = -1;
    _subjects->setChoices(GradeChoices::subjectsListedBy(grade.value));
}

// The stage and the grade are as they were left, and the subject is open again.
void VerticalFilterBox::reopenGradePanel() {
    // Read before `onStageChosen`, which fills the grade column anew. The stage can be read
    // without a check because one is chosen when the panel is built.
    const auto grade = _grades->chosen();
    onStageChosen(*_stages->chosen());
    if (grade)
        _grades->chooseValue(grade->value);
}

void VerticalFilterBox::open(const QString &header) {
    _values.selectNode = header;
    if (header == GRADE)
        reopenGradePanel();

    // The bar's own y is used as a place on the pop-up layer. A bar at 150 that is 120 high gives
    // 270, and the dimming covers the rest down to `AppHeight`.
    const qreal top = y() + _barHeight;
    _dimmer->setY(top);
    _dimmer->graphics().clear().fillRect({0, 0, qorin::AppWidth, qorin::AppHeight - top}, C2, kDimAlpha);
    // Takes out the panel opened before. The members still hold the panels, so they keep their
    // choices while they are not shown.
    _dimmer->removeChildren();
    _dimmer->addChild(header == GRADE ? _gradePanel : header == PAY ? _payPanel : _sortPanel);
    qorin::PopSp->addChild(_dimmer);
}

void VerticalFilterBox::finishChoice() {
    // With no panel open there is nothing to report, so a choice made then raises no event.
    if (!_dimmer->parent())
        return;
    // Closed before the event goes out, so that a listener which calls back into the bar finds no
    // open panel.
    _dimmer->removeFromParent();
    dispatch(CHOSE_OVER);
}

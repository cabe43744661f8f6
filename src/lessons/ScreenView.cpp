/*
 * Lets the student narrow the timetable in up to three steps, each drawn as a section of chips. A
 * choice stores its value, resets the narrower ones to 0 and rebuilds the sections below it, so
 * what is stored never mixes a grade of one stage with a subject of another grade. Confirming
 * dispatches the three values and closes the screen; going back closes it without dispatching.
 */
#include "lessons/ScreenView.h"

#include "core/base/LanguageManager.h"
#include "core/shell/NavManager.h"
#include "widgets/ScreenBtn.h"
#include "widgets/TopBar.h"

namespace {

// The values double as child indexes in _sections, so the sections must be added in this order.
enum Level { Stages, Grades, Subjects };

constexpr qreal kMargin = 30;
constexpr qreal kTitleTop = 50;
constexpr qreal kTitleGap = 25;
// A section ends this far below its last row of chips.
constexpr qreal kStagesTail = 100;
constexpr qreal kSectionTail = 50;
constexpr int kColumns = 4;
constexpr QSizeF kChipSize(240, 80);
constexpr QSizeF kChipPitch(260, 100);

Ref<Node> makeChips(const FilterChoices &choices, const Callback<int> &onChoice, std::optional<int> chosen) {
    auto chips = make<Node>();
    for (const auto &choice : choices) {
        // The count before adding gives the place: the sixth chip finds five others, so it lands
        // in row 1, column 1, at (260, 100).
        const auto [row, column] = std::div(chips->childCount(), kColumns);
        const auto chip = chips->addAt<ScreenBtn>({column * kChipPitch.width(), row * kChipPitch.height()}, kChipSize,
                                                  choice.label, ChipStyle());
        // Without a chosen value this holds for no chip, and the section starts with none marked.
        if (choice.value == chosen)
            chip->setChose();
        chip->on(ScreenBtn::BTN_CLICK, chip.get(), [chip = chip.get(), onChoice, value = choice.value] {
            // The cast relies on the group holding nothing but ScreenBtn children. All are
            // unmarked first, so that one chip at most stays marked.
            for (const auto &other : chip->parent()->children())
                static_cast<ScreenBtn &>(*other).unchose();
            chip->setChose();
            // The choice rebuilds only sections below this chip's own, so the chip stays in place
            // while its handler runs.
            onChoice(value);
        });
    }
    return chips;
}

} // namespace

void ScreenView::init() {
    View::init();
    drawBackground(StyleConfig::C0);
    add<TopBar>(LanguageManager::getString("ScreenViewTitleTxt"),
                TopBarOptions{.onBack = {this, &ScreenView::leave}, .bold = true, .lineWidth = 1})
        ->addText(LanguageManager::getString("ScreenViewSubmitTxt"), {this, &ScreenView::confirm});
    _sections = addAt({0, TopBar::kHeight});

    const int stage = param()["index"].toInt();
    offer(Stages, "学段", GradeChoices::stages(), {this, &ScreenView::chooseStage}, stage);
    // Marking a chip does not run its handler, so the grades of the first stage are offered by
    // this call.
    chooseStage(stage);
    complate();
}

void ScreenView::offer(int level, const QString &title, const FilterChoices &choices, const Callback<int> &onChoice,
                       std::optional<int> chosen) {
    // Removing a child moves the next one to the same index, so the loop ends once this level and
    // all below it are gone.
    while (const auto outdated = _sections->childAt(level))
        outdated->removeFromParent();
    const auto above = _sections->childAt(level - 1);
    const auto section = _sections->addAt({0, above ? above->bottom() : 0});
    const auto label =
        section->addAt<BaseText>({kMargin, kTitleTop}, title, BaseText::kFit, StyleConfig::F4, StyleConfig::C3);
    const auto chips = section->addChild(makeChips(choices, onChoice, chosen));
    chips->setPos(kMargin, label->bottom() + kTitleGap);
    const auto tail = level == Stages ? kStagesTail : kSectionTail;
    // The background runs past the chips by the tail, and the next section begins at this one's
    // bottom.
    section->graphics().fillRect({0, 0, qorin::AppWidth, chips->bottom() + tail}, StyleConfig::C0);
}

void ScreenView::chooseStage(int stage) {
    _stage = stage;
    _grade = _subject = 0;
    offer(Grades, "年级", GradeChoices::gradesOf(stage), {this, &ScreenView::chooseGrade});
}

void ScreenView::chooseGrade(int grade) {
    _grade = grade;
    _subject = 0;
    // Subjects are the last level, so a choice here only stores the id and rebuilds nothing.
    offer(Subjects, "学科", GradeChoices::subjectsListedBy(grade), {this, [this](int subject) { _subject = subject; }});
}

void ScreenView::confirm() {
    Dis.dispatch(SCREEN_RESULT, Value::record({{"bigGrade", _stage}, {"grade", _grade}, {"subject", _subject}}));
    leave();
}

void ScreenView::leave() {
    NavManager::showAfterPop();
    close();
    NavManager::ShowNav();
}

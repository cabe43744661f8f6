// The filter of the timetable: a school stage, then one of its grades, then one of that grade's subjects. Its parameter
// is {index}, the stage that the lessons tab shows.
#pragma once

#include "core/shell/View.h"
#include "widgets/GradeChoices.h"

class ScreenView final : public View {
public:
    static constexpr auto ModName = "ScreenView";
    // The student has confirmed {bigGrade, grade, subject}: the stage's index and two ids, of which 0 stands for any.
    static constexpr auto SCREEN_RESULT = "screen_result";
    static inline EventDispatcher Dis;

    explicit ScreenView(Value param) : View(ModName, std::move(param)) {}

    void init() override;

private:
    // Adds a section of chips as the `level`th, in place of that one and all below it.
    void offer(int level, const QString &title, const FilterChoices &choices, const Callback<int> &onChoice,
               std::optional<int> chosen = {});
    void chooseStage(int stage);
    void chooseGrade(int grade);
    void confirm();
    void leave();

    Ref<Node> _sections;
    int _stage = 0;
    int _grade = 0;
    int _subject = 0;
};

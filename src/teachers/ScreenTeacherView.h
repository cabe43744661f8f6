// Lets the student pick one subject for the teachers tab.
#pragma once

#include "core/shell/View.h"
#include "widgets/ScreenBtn.h"

class ScreenTeacherView final : public View {
public:
    static constexpr auto ModName = "ScreenTeacherView";

    // On confirming. It carries {subjectIds}, or an empty record when no subject was chosen.
    static constexpr auto SCREEN_RESULT = "screen_result";
    static EventDispatcher Dis;

    explicit ScreenTeacherView(Value param) : View(ModName, std::move(param)) {}

    void init() override;

private:
    void buildChips();
    void choose(const ScreenBtn &chosen);
    void confirm();
    void leave();

    std::vector<Ref<ScreenBtn>> _chips;
    Value _result = Value::record();
};

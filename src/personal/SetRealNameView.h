// Changes the name in the student's profile.
#pragma once

#include "core/shell/View.h"

class BaseInput;

class SetRealNameView final : public View {
public:
    static constexpr auto ModName = "SetRealNameView";

    explicit SetRealNameView(Value param) : View(ModName, std::move(param)) {}

    void init() override;
    void entered() override;

private:
    void onSaveClick();
    void doChangeRealName();
    void onChangeRealNameBack(const Value &reply);

    // Also the only record of the name that was sent: the reply handler reads it back from here,
    // so the text must not change meanwhile.
    Ref<BaseInput> _input;
};

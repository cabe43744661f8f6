// Changes the sex in the student's profile. A tap on the other row saves at once and closes the screen.
#pragma once

#include "core/shell/View.h"

class SetListBox;

class SetSexView final : public View {
public:
    static constexpr auto ModName = "SetSexView";

    explicit SetSexView(Value param) : View(ModName, std::move(param)) {}

    void init() override;

private:
    enum Sex { Male, Female };

    Ref<SetListBox> addRow(Sex sex, qreal y);
    void showChoice(Sex sex);
    void changeSex(Sex sex);
    void doChangeSex();
    void onChangeSexBack(const Value &reply);

    Ref<SetListBox> _male;
    Ref<SetListBox> _female;
    Sex _chosen = Male;
};

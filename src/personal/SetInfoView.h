// The student's personal data, with the ways to its editors and to the security menu, and the logout.
#pragma once

#include "core/shell/View.h"

class SetListBox;

class SetInfoView final : public View {
public:
    static constexpr auto ModName = "SetInfoView";

    explicit SetInfoView(Value param) : View(ModName, std::move(param)) {}

    void init() override;
    void entered() override;

private:
    // Gives where the rows end.
    qreal addRows();
    void addLogoutButton(qreal y);
    void showProfile();
    void showHead();
    void goBack();

    Ref<SetListBox> _head;
    Ref<SetListBox> _name;
    Ref<SetListBox> _sex;
};

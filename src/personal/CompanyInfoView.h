// Who runs the school and how to reach it. The web address, the phone number and the postal address can be tapped.
#pragma once

#include "core/shell/View.h"
#include "widgets/ActionSheet.h"

class CompanyInfoView final : public View {
public:
    static constexpr auto ModName = "CompanyInfoView";
    // The call sheet of this page and of the security tips: the number a unit above the call button, and the cancel
    // button 10 above the bottom.
    static constexpr ActionSheet::Layout kCallLayout{.rowGap = 1, .bottomMargin = 10};

    explicit CompanyInfoView(Value param) : View(ModName, std::move(param)) {}

    void init() override;
    [[nodiscard]] StripHints stripHints() const override { return {.fullScreen = _status}; }

private:
    void addContacts(QPointF start);
    void openMap();

    bool _status = false; // the map is on its way in, and the status bar already hidden
};

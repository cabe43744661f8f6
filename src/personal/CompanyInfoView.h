// Who runs the school and how to reach it. The web address, the phone number and the postal address can be tapped.
#pragma once

#include "core/shell/View.h"

class CompanyInfoView final : public View {
public:
    static constexpr auto ModName = "CompanyInfoView";

    explicit CompanyInfoView(Value param) : View(ModName, std::move(param)) {}

    void init() override;
    [[nodiscard]] StripHints stripHints() const override { return {.fullScreen = _status}; }

private:
    void addContacts(QPointF start);
    void openMap();

    bool _status = false; // the map is on its way in, and the status bar already hidden
};

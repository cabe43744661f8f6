// The me tab of a guest. It offers login and registration, both of which end on the student's own me tab.
#pragma once

#include "personal/MeTab.h"

class NoLoginInfoView final : public MeTab {
public:
    static constexpr auto ModName = "NoLoginInfoView";

    explicit NoLoginInfoView(Value param) : MeTab(ModName, std::move(param)) {}

    void init() override;
    void entered() override;
    void revealed() override;

private:
    void addLink(const QString &text, qreal x, const char *screen);
};

// Where password recovery ends for an account without a bound phone: it offers the hotline.
#pragma once

#include "core/shell/View.h"

class NoPhoneView final : public View {
public:
    static constexpr auto ModName = "NoPhoneView";

    explicit NoPhoneView(Value param) : View(ModName, std::move(param)) {}

    void init() override;

private:
    void addHotline(qreal y);
};

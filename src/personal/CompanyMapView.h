// The map of the company's location over the whole screen, until it is tapped.
#pragma once

#include "core/shell/View.h"

#include <QImage>

class CompanyMapView final : public View {
public:
    static constexpr auto ModName = "CompanyMapView";

    explicit CompanyMapView(Value param) : View(ModName, std::move(param)) {}

    void init() override;
    void entered() override;
    [[nodiscard]] StripHints stripHints() const override { return {.fullScreen = true}; }

private:
    void closeOnTap();

    QImage _map;
    QPointF _pressPoint;
};

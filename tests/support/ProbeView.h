// A screen of the tests' own. It shows its name and a back button, and notes what happens to it. With the parameter
// {waits: true} it is not ready to be shown until `complate` is called.
#pragma once

#include "core/shell/View.h"

class ProbeView final : public View {
public:
    // Takes the place of the screens with these names.
    static void registerAs(const QStringList &modNames);
    // "Name.init", "Name.entered", "Name.revealed" and "Name.destory" of all probes, in order.
    static inline QStringList log;

    ProbeView(QString modName, Value param, bool isLabelled = true);

    using View::complate;
    void init() override;
    void entered() override { log << name() + ".entered"; }
    void revealed() override { log << name() + ".revealed"; }
    void destory() override;
    [[nodiscard]] StripHints stripHints() const override { return param()["hints"].as<StripHints>(); }
};

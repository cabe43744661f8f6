// The bar of the on-demand page that leads to a partner's resource site. The service says where that site is.
#pragma once

#include "core/base/qorin.h"

class PartnerBar final : public Node {
public:
    static constexpr QSizeF kSize{qorin::AppWidth, 130};

    PartnerBar();

    // The first node three levels below the configuration's root, as text; empty when there is none.
    [[nodiscard]] static QString siteAddress(const QString &configuration);

private:
    void draw(bool pressed);
    void requestSite();
};

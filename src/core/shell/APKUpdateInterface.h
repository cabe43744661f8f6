// The call that offers the student a new version of the app.
#pragma once

#include "core/shell/BaseInterface.h"
#include "platform/device/UpdateExtension.h"

class APKUpdateInterface final : public BaseInterface {
public:
    struct Offer {
        QString url;
        QString fileName;
        QString titleName;
        QString messageTxt;
        QString nowVersion;
        QString newVersion;
    };

    using BaseInterface::BaseInterface;

    // The answer comes as an `ExtensionSyncEvent` on `PelmoExtensionHelper`.
    void update(const Offer &offer) const {
        call(UpdateExtension::Update,
             {offer.url, offer.fileName, offer.titleName, offer.messageTxt, offer.nowVersion, offer.newVersion});
    }
};

// Keeps a banner supplied: with the stored adverts, or the shipped ones before any are stored, and with newer ones when
// the service has them. It all happens quietly. The stored record is replaced only once every new picture has come, so
// an update that breaks off begins again at the next check.
#pragma once

#include "lessons/AdScroll.h"
#include "lessons/AdvertRecord.h"

class AdvertUpdate final : public Owner {
public:
    explicit AdvertUpdate(Ref<AdScroll> banner) : _banner(std::move(banner)) {}

    // Shows what the device has. When the folder and the stored record disagree it fetches them all again.
    void fillBanner();
    // Asks whether there is anything newer than the stored record.
    void check();

private:
    void checkAgainst(int verId);
    void onCheckBack(const Value &reply);
    void download(size_t index, int triesLeft);
    void loadPicture(size_t index);
    void complete();
    void abandon();
    void fallBack();
    // Shows the stored pictures when the folder holds as many as the record lists.
    [[nodiscard]] bool showStored(const AdvertRecord &record);
    void show(const AdvertRecord &record);

    Ref<AdScroll> _banner;
    std::optional<AdvertRecord> _incoming; // while an update runs
};

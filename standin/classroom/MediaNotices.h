// What the media server tells the stand-in: a notice of each stream that somebody begins to publish, which its
// configuration sends to `kPublishNotices` with the publisher's type. A test learns from it how the app published.
#pragma once

#include <QString>

#include <vector>

namespace standin {

class Service;

inline const QString kPublishNotices = "/media/on_publish";

struct Publication {
    QString application;
    QString name;
    QString type; // "live", "record" or "append"

    bool operator==(const Publication &) const = default;
};

void addMediaNoticeRoute(Service &service);

// Oldest first.
[[nodiscard]] std::vector<Publication> publications(const Service &service);

} // namespace standin

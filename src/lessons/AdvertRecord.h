// One version of the adverts: the JSON text that the service sends and the app stores, and the adverts that it lists.
#pragma once

#include <QStringList>

#include <optional>
#include <vector>

struct Advert {
    QString id;   // names its picture's file
    QString url;  // of the picture
    QString link; // what a tap opens; empty for nothing

    // Where the picture is stored, in the app's storage.
    [[nodiscard]] QString filePath() const { return "adDir/" + id + ".jpg"; }
    // The picture's key in the picture cache.
    [[nodiscard]] QString picturePath() const { return "/" + filePath(); }
};

struct AdvertRecord {
    // Gives nothing for a text that is no record, or in which an id is no plain file name or a picture is not on the
    // web. An advert keeps its link only when its id is its position, counted from 1.
    [[nodiscard]] static std::optional<AdvertRecord> parse(const QString &text);
    // The same for the percent-encoded form in which the service sends it.
    [[nodiscard]] static std::optional<AdvertRecord> decode(const QString &adData);

    QString text;
    int verId = 0;
    std::vector<Advert> adverts; // in the order shown
};

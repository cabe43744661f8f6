// An account's head picture with rounded corners, square on every screen. It shows the default head of the account's
// sex until the real one is known, and follows every later change of it.
//
//     add<HeadPicture>()->setAccount(teacher.account(), teacher.sex());
#pragma once

#include "core/base/HeadData.h"
#include "platform/display/Picture.h"

#include <optional>

struct HeadPictureOptions {
    qreal side = HeadData::kSide;
    std::optional<qreal> maskSide; // where the picture shows, from its top left corner; the side unless given
    qreal corner = 30;             // the diameter of the rounding: the side gives a circle
    bool fetchesAtOnce = true;     // off: a row of a moving list calls `fetch` when the list comes to rest
    bool listensAtOnce = true;     // off: takes a picture that arrives only once `fetch` has asked for it
};

class HeadPicture : public Node {
public:
    explicit HeadPicture(const HeadPictureOptions &options = {});

    // May be called again, as a recycled row does: the former account's picture then never shows.
    void setAccount(const QString &account, int sex, int role = HeadData::kTeacherRole);
    // Shows the cached picture, or asks the service for it; it fades in when it comes.
    void fetch();
    // Shows the cached picture, if there is one. False when there is none.
    bool showCached();

    [[nodiscard]] const QImage &image() const { return _picture->image(); }

private:
    void show(const QImage &image);
    void onAnnounced();

    HeadPictureOptions _options;
    Ref<Picture> _picture;
    QString _account;
    int _sex = 0;
    int _role = HeadData::kTeacherRole;
};

// What stands in the place of rows when there are none: a picture, a text, and perhaps a button that leads somewhere.
#pragma once

#include "platform/display/Node.h"

struct EmptyOptions {
    QString text;
    std::optional<qreal> top; // of the picture; without it everything is centred in the panel
    // Or the picture's top as a share of the room that the panel leaves above and below the picture.
    std::optional<qreal> pictureAt;
    QString buttonText; // empty: no button
    Callback<> onButton;
    qreal buttonGap = 80; // below the text
    QSizeF buttonSize{400, 107};
};

class EmptyPanel final : public Node {
public:
    EmptyPanel(QSizeF size, const EmptyOptions &options);
};

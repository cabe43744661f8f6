// The advert banner: pictures that turn by themselves and can be swiped without end, with a dot for each. A tap opens
// the picture's link in the system's browser.
#pragma once

#include "platform/display/Picture.h"
#include "platform/events/Timer.h"
#include "widgets/BaseText.h"
#include "widgets/Scroll.h"

#include <array>

class AdScroll final : public Node {
public:
    struct Page {
        QString picturePath; // a key of the picture cache
        QString link;
    };

    explicit AdScroll(QSizeF size);

    // Replaces the pages, and begins with the first.
    void setImg(const std::vector<Page> &pages);
    // While it is updating the banner says so and stands still; its links still work.
    void setUpdating(bool updating);
    [[nodiscard]] bool getUpdateStatus() const { return _caption->isVisible(); }
    [[nodiscard]] int page() const { return _page; }

private:
    [[nodiscard]] int pageCount() const { return int(_pictures.size()); }
    [[nodiscard]] int pageAt(int offset) const { return (_page + offset + pageCount()) % pageCount(); }
    [[nodiscard]] bool canTurn() const { return pageCount() > 1 && !getUpdateStatus(); }

    void showPage(int page);
    void drawDots();
    void turn();
    void onPress(Event &event);
    void onRelease();
    void onRest();

    QSizeF _size;
    // The scroll holds only the page on show and its two neighbours, and returns to the middle after every turn.
    Ref<Scroll> _scroll;
    std::array<Ref<Picture>, 3> _slots;
    Ref<Node> _dots;
    Ref<BaseText> _caption;
    Timer _timer;

    std::vector<QImage> _pictures;
    QStringList _links;
    int _page = 0;
    QString _pressedLink; // emptied when the finger moves
};

// A rating shown as a row of five stars, counter-scaled as a whole when it is first shown.
#pragma once

#include "platform/display/Node.h"

class StarBox : public Node {
public:
    static constexpr int kStars = 5;

    explicit StarBox(int star = kStars);

    // The number of filled stars, clamped to 0 to 5.
    [[nodiscard]] int starNum() const { return _star; }
    void changeStarNum(int star = kStars);

private:
    void build();

    int _star;
};

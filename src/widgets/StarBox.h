// A rating shown as a row of five stars. It is counter-scaled towards its left end.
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

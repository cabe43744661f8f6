// A teacher's stars, with the number of followers to their right.
#pragma once

#include "widgets/BaseText.h"
#include "widgets/StarBox.h"

class TeacherRating final : public Node {
public:
    explicit TeacherRating(int fontSize);

    void show(int stars, int followers);

private:
    Ref<StarBox> _stars;
    Ref<BaseText> _followers;
};

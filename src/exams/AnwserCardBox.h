// One cell of the answer card: a question's number, or the mark of one that is still unanswered.
#pragma once

#include "platform/display/Node.h"

class AnwserCardBox final : public Node {
public:
    static constexpr QSizeF kSize{186, 176};

    enum class Kind { Answered, Unanswered };

    explicit AnwserCardBox(int number, Kind kind = Kind::Answered);
};

// The stage, grade and subject chooser that drops from under a top bar. A choice restarts the columns to its right at
// their first rows, so a subject is always chosen. Its owner shows and hides it.
#pragma once

#include "widgets/FilterColumn.h"

class BaseScreenArea : public Node {
public:
    // A tap on the dim under the columns.
    static constexpr auto CLOSE = "close";

    BaseScreenArea();

    // A grade without subjects leaves the one chosen before.
    [[nodiscard]] int subjectId() const { return _subjectChoseData; }
    void destory();

private:
    int _subjectChoseData = 0;
};

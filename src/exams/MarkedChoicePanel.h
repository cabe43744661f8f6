// The student's answer to a choice or true/false question, and under it the right one in blue.
#pragma once

#include "exams/AnswerPanel.h"

class MarkedChoicePanel final : public AnswerPanel {
public:
    static constexpr qreal kLeading = 14;

    // Each is a whole line, such as "我的答案：B"; `color` is the student's line's, and `leading` lies between lines.
    MarkedChoicePanel(const QString &myLine, const QString &rightLine, QRgb color = StyleConfig::C2,
                      qreal leading = kLeading);
};

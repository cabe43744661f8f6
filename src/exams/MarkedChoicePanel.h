// The student's answer to a choice or true/false question, and under it the right one in blue.
#pragma once

#include "exams/AnswerPanel.h"

class MarkedChoicePanel final : public AnswerPanel {
public:
    // Each is a whole line, such as "我的答案：B"; `color` is the student's line's. The two lines follow each other
    // with no leading between them.
    MarkedChoicePanel(const QString &myLine, const QString &rightLine, QRgb color = StyleConfig::C2,
                      qreal lineHeight = 2);
};

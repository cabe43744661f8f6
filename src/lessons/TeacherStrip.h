// The teacher of a lesson on its detail screen: head picture, two lines of text, and an arrow. A tap leads on.
#pragma once

#include "platform/display/Node.h"

struct TeacherSummary {
    QString account;
    int sex = 0; // 0 is male
    QString nameLine;
    QString infoLine;
    bool showsGender = false; // an icon after the name line
    std::optional<int> stars; // a third line
    Callback<> onTap;
};

class TeacherStrip final : public Node {
public:
    static constexpr qreal kHeight = 260;

    // It is named "teacher".
    explicit TeacherStrip(const TeacherSummary &teacher);

private:
    void addLines(const TeacherSummary &teacher);
    void draw(bool pressed);
};

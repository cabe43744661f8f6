// The teacher of a lesson on its detail screen: head picture, two lines of text, and an arrow. A tap leads on.
#pragma once

#include "core/base/StyleConfig.h"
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

// The live lesson's measures by default; the on-demand lesson draws its own.
struct TeacherStripLayout {
    qreal height = 260;
    qreal headLeft = 50;
    qreal textLeft = 254;
    qreal lineGap = 16;
    int infoSize = StyleConfig::F4;
    QString arrowPicture = "/res/global/ic_forward_n.png";
    qreal arrowScale = 1;
    qreal arrowMargin = 50; // from the right edge
};

class TeacherStrip final : public Node {
public:
    // It is named "teacher".
    explicit TeacherStrip(const TeacherSummary &teacher, TeacherStripLayout layout = {});

private:
    void addLines(const TeacherSummary &teacher);
    void draw(bool pressed);

    TeacherStripLayout _layout;
};

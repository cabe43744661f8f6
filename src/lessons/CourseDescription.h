// The description tab of a live or an on-demand lesson: the teacher, a table of facts and the introduction, in a window
// that scrolls.
#pragma once

#include "lessons/TeacherStrip.h"
#include "widgets/Scroll.h"

#include <array>

// The live lesson's measures by default; the on-demand lesson draws its own.
struct DescriptionLayout {
    TeacherStripLayout teacher;
    qreal rowHeight = 120;
    qreal lineHeight = 2;
    std::array<qreal, 2> columns{50, 590}; // where the labels of the left-hand and the right-hand facts begin
    QRgb labelColor = StyleConfig::C3;
    int headingSize = StyleConfig::F2;
    qreal headingGap = 44; // from the last line to the heading's top
    qreal textGap = 24;    // from the heading's bottom
    qreal textMargin = 50; // on both sides
    QRgb textColor = StyleConfig::C3;
    qreal leading = 0;
    qreal endGap = 0; // below the introduction
};

class CourseDescription final : public Node {
public:
    struct Fact {
        QString labelKey;
        QString value;
        QString unit; // in small print after the value
    };
    struct Content {
        TeacherSummary teacher;
        std::vector<Fact> facts; // two to a row
        QString introduction;
    };

    CourseDescription(const Content &content, qreal height, const DescriptionLayout &layout = {});

    [[nodiscard]] Scroll &window() const { return *_window; }
    void setHeight(qreal height) override;

private:
    Ref<Scroll> _window;
    qreal _contentHeight = 0;
};

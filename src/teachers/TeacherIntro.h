// The content of a teacher's introduction tab: a table of facts, the style tags, and the teacher's own words.
#pragma once

#include "platform/display/Node.h"
#include "teachers/TeacherRecord.h"

class TeacherIntro final : public Node {
public:
    TeacherIntro(const TeacherRecord &teacher, const QString &memberId);

    // Makes the content at least so high.
    void fill(qreal height);

private:
    // Each adds its part below the former ones.
    void addFacts(const TeacherRecord &teacher, const QString &memberId);
    void addHeading(const QString &key, qreal gap);
    void addTags(const QStringList &tags);
    void addParagraph(const QString &text);

    Ref<Node> _ground;
    qreal _end = 0;
};

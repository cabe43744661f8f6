// Which teachers a list shows and in which order, and how a teacher's style tags fall into lines.
#pragma once

#include "platform/data/Value.h"

#include <QRectF>

#include <map>
#include <optional>

namespace TeacherRules {

struct Filter {
    std::optional<int> phaseId;
    QString name;          // a part of the real name, in the same case
    QList<int> subjectIds; // empty: any subject
};

// Keeps their order.
[[nodiscard]] Value::Items filter(const Value::Items &teachers, const Filter &filter);

// Sets or drops each teacher's new mark, and moves the marked ones to the front. Each group keeps its order.
[[nodiscard]] Value::Items newFirst(Value::Items teachers, const QStringList &markedAccounts);

// The ids of each subject name. A subject has an id for every grade that it is taught in.
[[nodiscard]] std::map<QString, QList<int>> subjectIdsByName(const std::map<int, Value> &subjects);

// The outlines around tags whose texts are this wide, from y 0 downwards.
[[nodiscard]] std::vector<QRectF> layOutTags(const std::vector<qreal> &textWidths);

} // namespace TeacherRules

/*
 * Keeps question lists in one map shared by the whole process, keyed by account, lesson and paper,
 * from the first track() until drop() or forgetOthers() removes them.
 */
#include "exams/UnsentAnswers.h"

#include "core/base/AccountData.h"

#include <map>

namespace {

using Key = std::tuple<int, QString, QString>;

// The questions themselves, so that no answer can be given without being kept.
std::map<Key, QuestionList> kept;

Key keyOf(const ClassRecord &record) {
    return {AccountData::accountID(), record.lessonId().toText(), record.paperId().toText()};
}

} // namespace

void UnsentAnswers::track(const ClassRecord &record, const QuestionList &questions) {
    if (questions.empty())
        return;
    // The new list takes the old one's place first; `earlier` still holds the old questions for
    // the copying, and is empty on a first call.
    const auto earlier = std::exchange(kept[keyOf(record)], questions);
    for (size_t index = 0; index < std::min(earlier.size(), questions.size()); ++index) {
        const auto &from = *earlier[index];
        auto &to = *questions[index];
        // Answers go across by position, so a question that has moved from second to third place
        // is left as it came.
        if (from.question_id == to.question_id && from.question_type == to.question_type) {
            to.answer = from.answer;
            to.photoBitMapData = from.photoBitMapData;
        }
    }
}

void UnsentAnswers::drop(const ClassRecord &record) {
    kept.erase(keyOf(record));
}

void UnsentAnswers::forgetOthers() {
    std::erase_if(kept, [](const auto &entry) { return std::get<0>(entry.first) != AccountData::accountID(); });
}

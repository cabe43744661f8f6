/*
 * Turns a service record into a typed action, with the drawing command unpacked from its JSON
 * text.
 */
#include "review/LessonAction.h"

#include "core/base/AppConfig.h"
#include "platform/data/Json.h"

#include <cmath>

namespace {

// A command that is meant to be drawn is recorded with a closing 0.
Value commandIn(const QString &data) {
    auto command = Json::parse(data).value_or(Value());
    const int last = command.size() - 1;
    // "[4,7,0]" gives [4,7], while "[4,7,1]" and text that is no list give an undefined command.
    if (!command.isList() || command[last] != 0)
        return {};
    command.removeAt(last);
    return command;
}

} // namespace

LessonAction LessonAction::from(const Value &record) {
    const double time = record["actionTime"]["time"].toNumber();
    // A time that is not finite becomes 0, since NaN would upset any ordering by time.
    return {.id = record["id"].toInt(),
            .lessonId = record["lessonId"].toInt(),
            .questionId = record["questionId"].toInt(),
            .command = commandIn(record["actionData"].toText()),
            .actionTime = std::isfinite(time) ? time : 0,
            .type = Type(record["actionType"].toInt())};
}

QString LessonAction::clipAddress() const {
    return AppConfig::AUDIO_URL + QString("%1_%2_%3.flv").arg(lessonId).arg(questionId).arg(id);
}

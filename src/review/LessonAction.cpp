#include "review/LessonAction.h"

#include "core/base/AppConfig.h"
#include "platform/data/Json.h"

#include <cmath>

LessonAction LessonAction::from(const Value &record) {
    const double time = record["actionTime"]["time"].toNumber();
    return {.id = record["id"].toInt(),
            .lessonId = record["lessonId"].toInt(),
            .questionId = record["questionId"].toInt(),
            .data = record["actionData"].toText(),
            .actionTime = std::isfinite(time) ? time : 0,
            .type = Type(record["actionType"].toInt())};
}

QString LessonAction::clipAddress() const {
    return AppConfig::AUDIO_URL + QString("%1_%2_%3.flv").arg(lessonId).arg(questionId).arg(id);
}

std::optional<Value> LessonAction::command() const {
    auto parsed = Json::parse(data);
    if (!parsed || !parsed->isList() || (*parsed)[parsed->size() - 1] != 0)
        return std::nullopt;
    parsed->removeAt(parsed->size() - 1);
    return parsed;
}

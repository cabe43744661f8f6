// What the service says of a student's live class: the positional list of a class-status reply. Copies share one
// list. What a short list lacks reads as empty.
#pragma once

#include "platform/data/Value.h"

#include <optional>

class ClassRecord {
public:
    enum class Kind { Exam, Lecture, Unknown }; // whether the class begins by answering its paper

    explicit ClassRecord(Value list) : _list(std::move(list)) {}
    // Nothing when the student has no class.
    [[nodiscard]] static std::optional<ClassRecord> fromReply(const Value &reply);

    [[nodiscard]] QString name() const { return _list[0].toText(); }
    // Both ids are a number or a text, and go back to the service as they came.
    [[nodiscard]] Value lessonId() const { return _list[4]; }
    [[nodiscard]] Value paperId() const { return _list[23]; }
    [[nodiscard]] Kind kind() const;
    [[nodiscard]] bool isSubmitted() const { return _list[9].toInt() == 1; }
    // {msgStatus, micStatus}, which `ClassData` reads and changes.
    [[nodiscard]] Value permissions() const { return _list[14]; }

    // Epoch milliseconds.
    [[nodiscard]] double startTime() const { return _list[1].toNumber(); }
    [[nodiscard]] double endTime() const { return _list[2].toNumber(); }
    // The time for the paper, which runs from the start.
    [[nodiscard]] double examSeconds() const { return _list[3].toInt() * 60.0; }

    // Counted from the moment of the reply; negative for what has passed.
    [[nodiscard]] double secondsToStart() const { return _list[24].toInt(); }
    [[nodiscard]] double secondsToExamEnd() const { return secondsToStart() + examSeconds(); }
    [[nodiscard]] double secondsToEnd() const { return secondsToStart() + (endTime() - startTime()) / 1000; }

private:
    Value _list;
};

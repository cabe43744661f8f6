// A paper's content in one layout: a zip archive in the storage folder "examRes", with a clip for each question.
#pragma once

#include "exams/ExamQuestion.h"

struct ExamPackage {
    enum class Layout { Phone, Tablet };

    // The stem comes from the service. Unless it is one plain name, no file is looked for, read or deleted.
    [[nodiscard]] bool hasSafeName() const;
    // The file's name without its folder and extension.
    [[nodiscard]] QString name() const;

    [[nodiscard]] bool isStored() const;
    void remove() const;
    // Gives each question the bytes of its entry, if there is one. A file that is no archive is deleted.
    [[nodiscard]] bool readInto(const QuestionList &questions) const;

    QString stem; // a paper's or a lesson's id
    Layout layout = Layout::Phone;
};

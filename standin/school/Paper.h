// An exam paper with its right answers.
#pragma once

#include <QStringList>

#include <vector>

namespace standin {

enum class QuestionType { Single = 1, Multiple, FillIn, TrueFalse, Photo };
enum class Figure { None, ThreeEighths, RightTriangle, Parabola, Lever };

struct Question {
    int id = 0;
    QuestionType type = QuestionType::Single;
    int score = 0;
    QString stem;
    QStringList options; // of a choice question, from A
    QString answer;      // as a submission writes it: "B", "A,C", "3#@#5", "Y" or "N"; empty for a photo
    Figure figure = Figure::None;
};

struct Paper {
    QString id;       // longer than 10 characters: the app fetches the paper and its packages from the REST addresses
    QString legacyId; // a lesson that names the paper by this one has the app fetch it by PDU 1207
    QString name;
    int subjectId = 0;
    int fromGrade = 0; // the lowest grade that it suits
    std::vector<Question> questions;
};

} // namespace standin

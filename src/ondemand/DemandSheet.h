// The body of the on-demand detail: the tab strip and, once the paper is there, the description and the catalogue.
#pragma once

#include "exams/QuestionPager.h"
#include "ondemand/DemandDetailRecord.h"
#include "widgets/BaseBtnGroup.h"

class DemandSheet final : public Node {
public:
    struct Options {
        qreal height = 0;
        bool dropsOldRowButton = false; // as a page begins to slide out, instead of letting it leave with the page
        Callback<> onChange;            // another tab or another question shows
        Callback<> onTeacher;
        Callback<> onRowPlay;
    };

    explicit DemandSheet(Options options);

    void addPanels(const DemandDetailRecord &lesson, const QuestionList &questions);
    // Once the questions have their clips.
    void showQuestions();
    void showDescription();

    [[nodiscard]] bool isOnCatalogue() const { return details->dealBoxIndex() == 1; }
    // Null until `showQuestions`.
    [[nodiscard]] Ref<ExamQuestion> shownQuestion() const { return _showsQuestions ? _pager->question() : nullptr; }
    [[nodiscard]] int pageIndex() const { return _pager ? _pager->index() : 0; }

private:
    void initCateLog(const QuestionList &questions);
    void initDescPanel(const DemandDetailRecord &lesson);
    void addRowButton(Node &page, const ExamQuestion &question);
    void dropRowButton();
    void detailChange();

    Options _options;
    Ref<BaseBtnGroup> details;
    Ref<Node> _description;
    Ref<QuestionPager> _pager;
    Ref<Node> reviewBt;
    bool _showsQuestions = false;
};

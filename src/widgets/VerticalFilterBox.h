// The filter bar of the on-demand lists. Each header opens its panel under the bar, on the pop-up layer. Its owner
// listens for CHOSE_OVER, reads `values`, calls `hideSelect` and loads its list again.
#pragma once

#include "widgets/CheckButton.h"
#include "widgets/FilterColumn.h"

struct FilterValues {
    QString selectNode;                 // the header that was opened last
    std::optional<QList<int>> gradeIds; // none: all grades
    int subjectId = -1;                 // -1: all subjects
    int payType = 0;                    // 0 all, 1 free, 2 paid
    int sortType = 0;                   // 0 newest, 1 most popular
};

class VerticalFilterBox : public Node {
public:
    // The headers, which are also the names of their nodes.
    static constexpr auto GRADE = "筛选";
    static constexpr auto PAY = "类型";
    static constexpr auto SORT = "排序";
    // An open panel has closed, whether or not anything has changed.
    static constexpr auto CHOSE_OVER = "choseOver";

    struct Preset {
        QString bigGroup; // the label of a stage
        int sortType = 0;
    };

    explicit VerticalFilterBox(QSizeF size, const QStringList &headers = {GRADE, PAY, SORT});

    [[nodiscard]] const FilterValues &values() const { return _values; }
    // Shows the filter that the list was opened with.
    void init(const Preset &preset);
    // Closes the panel and the headers without an event. The bar does so itself when it leaves the stage.
    void hideSelect();
    void destory() { hideSelect(); }

private:
    void addHeaders(QSizeF size, const QStringList &names);
    void buildGradePanel();
    Ref<FilterColumn> makeListPanel(const char *header, const FilterChoices &choices, int &value);
    void setHeaderText(const QString &header, const QString &text);

    void onStageChosen(const FilterChoice &stage);
    void onGradeChosen(const FilterChoice &grade);
    void reopenGradePanel();

    void open(const QString &header);
    void finishChoice();

    FilterValues _values;
    qreal _barHeight;
    std::vector<Ref<CheckButton>> _headers;
    Ref<Node> _dimmer = make<Node>();
    Ref<Node> _gradePanel = make<Node>();
    Ref<FilterColumn> _stages;
    Ref<FilterColumn> _grades;
    Ref<FilterColumn> _subjects;
    Ref<FilterColumn> _payPanel;
    Ref<FilterColumn> _sortPanel;
};

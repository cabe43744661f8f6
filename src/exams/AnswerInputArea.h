// The panel in which a fill-in question is answered, one blank to a page. A tap on a blank starts editing it; a swipe
// or an arrow turns the page.
#pragma once

#include "exams/BlankPager.h"
#include "widgets/BaseInput.h"

class AnswerInputArea final : public BlankPager {
public:
    static constexpr auto DO_ANSWER = "do_answer"; // an edit has begun; the holder lifts the panel by `heightDis`
    // Both follow the end of every edit, in this order.
    static constexpr auto ANSWER_CHANGE = "answer_change";
    static constexpr auto CANCEL_ANSWER = "cancel_answer";

    explicit AnswerInputArea(int blanks = 8);

    // One text for each blank.
    void setData(const QStringList &texts);
    [[nodiscard]] QStringList getData() const;

    // The height of the soft keyboard in design units; 0 where there is none.
    [[nodiscard]] static qreal heightDis();

private:
    void addArrow(const QString &name, const QString &picture, qreal x, int direction);
    void addBlank(int index);
    void startEdit(BaseInput &box);
    void endEdit(BaseInput &box);

    std::vector<Ref<BaseInput>> _boxes;
};

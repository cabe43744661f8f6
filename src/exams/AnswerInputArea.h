// The panel in which a fill-in question is answered, one blank to a page. A tap on a blank starts editing it; a swipe
// or an arrow turns the page, also while a blank is edited.
#pragma once

#include "exams/BlankPager.h"
#include "widgets/BaseInput.h"

class AnswerInputArea final : public BlankPager {
public:
    // An edit has begun, or the soft keyboard has come up: the holder lifts the panel by `lift`, and shortens what lies
    // above it by `heightDis`.
    static constexpr auto DO_ANSWER = "do_answer";
    // Both follow the end of every edit, in this order.
    static constexpr auto ANSWER_CHANGE = "answer_change";
    static constexpr auto CANCEL_ANSWER = "cancel_answer";

    // Where the panel's holder goes while the soft keyboard is up, and where the edited blank then lies.
    struct KeyboardPlacement {
        qreal holderY;                 // in design units
        std::optional<qreal> blankTop; // in stage pixels; none: the blank stays in its place in the panel
    };
    // From the keyboard's rectangle in stage pixels, the stage's height, the layers' scale, and the holder's height and
    // home. Where no soft keyboard shows, all stays in its place.
    [[nodiscard]] static KeyboardPlacement placeAboveKeyboard(const QRectF &keyboard, qreal stageHeight, QSizeF scale,
                                                              qreal holderHome, qreal holderHeight);

    explicit AnswerInputArea(int blanks = 8);

    // One text for each blank.
    void setData(const QStringList &texts);
    // Nothing until `setData` or the end of the first edit.
    [[nodiscard]] const std::optional<QStringList> &getData() const { return _answerData; }

    // The height of the soft keyboard in design units; 0 where there is none.
    [[nodiscard]] static qreal heightDis();
    // How far above its home the holder is to be, while a blank is edited.
    [[nodiscard]] qreal lift() const { return _lift; }

private:
    void addArrow(const QString &name, const QString &picture, qreal x, int direction);
    void addBlank(int index);
    void startEdit(BaseInput &box);
    void placeEdit();
    void endEdit(BaseInput &box);

    std::vector<Ref<BaseInput>> _boxes;
    std::optional<QStringList> _answerData;

    // Of the open edit.
    BaseInput *_edited = nullptr;
    Node *_editedPage = nullptr;
    QPointF _boxHome;    // on its page
    qreal _editHome = 0; // on the panel
    qreal _holderHome = 0;
    qreal _lift = 0;
};

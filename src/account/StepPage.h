// What one step of a security screen shows under the step header: a column of headings, boxes, a button and notes,
// each added below the one before.
#pragma once

#include "widgets/BaseInput.h"

class StepPage final : public Node {
public:
    static constexpr QSizeF kGetCodeSize{336, 105};

    enum class Content { SmsCode, Phone, PayPassword };

    void addHeading(const QString &text);
    // With `onGetCode` the box is short, and the screen's get-code button stands beside it.
    Ref<BaseInput> addBox(Content content, const QString &placeholderKey, Callback<> onGetCode = {});
    // It is active while every box above it is filled in.
    void addSubmitButton(const QString &labelKey, const Callback<> &onTap);
    void addLink(const QString &text, const Callback<> &onTap);
    Ref<BaseText> addNote(const QString &text);
    void addItem(const Ref<Node> &item, qreal gapAbove);
    void addSuccess(const QString &text);

    void emptyBoxes();
    [[nodiscard]] const Callback<> &onGetCode() const { return _onGetCode; }
    [[nodiscard]] QPointF getCodePosition() const { return _getCodePosition; }

private:
    qreal _end = 0;
    std::vector<Ref<BaseInput>> _boxes;
    int _leastLength = 1;
    Callback<> _onGetCode;
    QPointF _getCodePosition;
};

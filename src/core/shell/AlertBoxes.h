// The dialogs that `AlertManager` shows.
#pragma once

#include "widgets/BaseBtn.h"

// A rounded box with a row of one or two buttons at its bottom.
class AlertBox : public Node {
public:
    Ref<BaseBtn> _okBtn;
    Ref<BaseBtn> _cancelBtn; // null in a box with one button

    // What an OK carries; undefined for most boxes.
    [[nodiscard]] virtual Value answer() const { return {}; }

protected:
    // The labels are keys of the text table.
    AlertBox(qreal height, const QString &okKey, const QString &cancelKey = {});
    void addMessage(const QString &text);
};

class AlertOkBox final : public AlertBox {
public:
    explicit AlertOkBox(const QString &text);
};

class AlertYesOrNoBox final : public AlertBox {
public:
    explicit AlertYesOrNoBox(const QString &text, const QString &okKey = "AlertBox_ok",
                             const QString &cancelKey = "AlertBox_cancel");
};

// Shows a new version's change log, given as HTML.
class VersionUpdateBox final : public AlertBox {
public:
    VersionUpdateBox(const QString &changeLog, bool isOptional);
};

// Five stars, all chosen at first.
class FeedBackStarBox final : public Node {
public:
    FeedBackStarBox();

    [[nodiscard]] int starNum() const { return _starNum; }

private:
    void choose(int count);

    int _starNum = 0;
};

// Asks for a lesson's rating, and answers {star, lessonId}.
class FeedbackBox final : public AlertBox {
public:
    FeedbackBox(int lessonId, const QString &caption);

    [[nodiscard]] Value answer() const override;

private:
    int _lessonId;
    Ref<FeedBackStarBox> _sb;
};

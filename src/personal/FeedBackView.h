// Sends the school an opinion, from a student or a guest, with an e-mail address for the answer if they like.
#pragma once

#include "core/shell/View.h"

class BaseInput;

class FeedBackView final : public View {
public:
    static constexpr auto ModName = "FeedBackView";

    explicit FeedBackView(Value param) : View(ModName, std::move(param)) {}

    void init() override;

private:
    void addTitle(const char *key, qreal y);
    void submit();
    void send(const QString &content, const QString &email);
    void onFeedbackBack(const Value &reply);
    void goBack();

    Ref<BaseInput> _content;
    Ref<BaseInput> _email;
};

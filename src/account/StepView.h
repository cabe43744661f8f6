// The base of the screens that bind a phone, change it and set the pay password: the frame with its step header, one
// page for each step, the get-code button that the pages share, and the requests of the steps.
#pragma once

#include "account/BusinessStep.h"
#include "account/SmsCodeButton.h"
#include "account/StepPage.h"
#include "core/shell/View.h"
#include "widgets/SetProgressPanel.h"
#include "widgets/TopBar.h"

class StepView : public View {
public:
    void init() final;

protected:
    struct Frame {
        const char *titleKey;
        const char *successKey;
        SetProgressPanel::Flow flow;
    };
    struct StepRequest {
        const BusinessStep &step;
        Value members = Value::record(); // besides those that every step has
        Ref<BaseInput> box;              // what a refusal marks or empties
        Callback<> onAccepted;
        Callback<> onRefused;
    };

    static constexpr int kStudentRole = 1;

    StepView(QString modName, Value param, Frame frame) : View(std::move(modName), std::move(param)), _frame(frame) {}

    // Makes the pages, and shows the first.
    virtual void build() = 0;

    [[nodiscard]] Ref<StepPage> addPage();
    // Back leads from the second page to the first one that was shown last.
    void showFirst(const Ref<StepPage> &page);
    // Its boxes start empty.
    void showSecond(const Ref<StepPage> &page);
    void backToFirst() { showFirst(_firstPage); }
    void showSuccess();
    // Makes room for the keyboard until the next change of step.
    void hideHeader();
    void stopCountdown() { _getCodeBtn->stopCountdown(); }

    void send(const StepRequest &request);
    // The same for a step that sends an SMS code: its success starts the countdown.
    void sendCode(const StepRequest &request);
    // The same for a step whose members are the envelope around a pay password. Each call fetches a new key.
    void sendSealed(const StepRequest &request, const QString &payPassword);

private:
    void show(int step, const Ref<StepPage> &page);
    void goBack();

    Frame _frame;
    Ref<TopBar> _bar;
    Ref<Node> _closeBtn;
    Ref<SetProgressPanel> _header;
    Ref<Node> _content;
    Ref<SmsCodeButton> _getCodeBtn;
    Ref<StepPage> _page;
    Ref<StepPage> _firstPage;
};

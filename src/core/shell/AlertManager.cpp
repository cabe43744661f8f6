#include "core/shell/AlertManager.h"

#include "core/base/Comm.h"
#include "core/base/LanguageManager.h"
#include "core/base/qorin.h"
#include "core/shell/AlertBoxes.h"

EventDispatcher AlertManager::Dis;

namespace {

using namespace AlertManager;
using enum AlertType;

// An open dialog. It owns the listeners of `ask`.
struct Dialog : Owner {
    AlertType type = YesNo;
    Ref<AlertBox> box;
};
using Dialogs = std::vector<Ref<Dialog>>;

Dialogs dialogs;
Ref<Node> dim;

Ref<AlertBox> makeBox(const QString &text, AlertType type) {
    using LanguageManager::getString;
    switch (type) {
    case Ok: return make<AlertOkBox>(text);
    case ForcedUpdate:
    case OptionalUpdate: return make<VersionUpdateBox>(text, type == OptionalUpdate);
    case Rating: return make<FeedbackBox>(Value(text).toInt(), getString("FeedbackBoxTxt1"));
    case EndRating: return make<FeedbackBox>(Value(text).toInt(), getString("ListenViewLessonEndTxt"));
    case Understood:
        return make<AlertYesOrNoBox>(text, "ListenViewAlertUnderstandBtnTxt", "ListenViewAlertNoUnderstandBtnTxt");
    case YesNo: break;
    }
    return make<AlertYesOrNoBox>(text);
}

// An answer closes every open dialog but those that only their own OK may close: a cancel that closed a network
// alert would drop the retry behind its OK, and the OK of another dialog would step past a forced update.
Dialogs openExcept(const QList<AlertType> &types) {
    auto found = dialogs;
    std::erase_if(found, [&](const auto &dialog) { return types.contains(dialog->type); });
    return found;
}

void close(const Dialogs &closing) {
    for (const auto &dialog : closing) {
        dialog->box->removeFromParent();
        std::erase(dialogs, dialog);
    }
    if (dialogs.empty() && dim) {
        std::exchange(dim, nullptr)->removeFromParent();
        qorin::stageSpUnLock();
    }
}

void answerOk(AlertType type, const Value &payload) {
    const auto closing = type == ForcedUpdate ? Dialogs() : openExcept({ForcedUpdate});
    if (type == YesNo || type == Ok || type == Understood)
        close(closing);
    if (payload.isUndefined())
        Dis.dispatch(OK_CLICK);
    else
        Dis.dispatch(OK_CLICK, payload);
    close(closing);
}

void answerCancel() {
    const auto closing = openExcept({Ok, ForcedUpdate});
    Dis.dispatch(CANCEL_CLICK);
    close(closing);
}

Dialog &show(const QString &text, AlertType type) {
    if (!dim) {
        qorin::stageSpLock();
        dim = qorin::PopSp->add();
        dim->setName("hideSp");
        dim->graphics().fillRect({0, 0, qorin::AppHeight, qorin::AppHeight}, 0x000000, 0.3); // both orientations
    }
    const auto &dialog = dialogs.emplace_back(make<Dialog>());
    dialog->type = type;
    dialog->box = makeBox(text, type);

    auto *const box = dialog->box.get();
    box->_okBtn->once(PointerEvent::Click, box, [box, type] { answerOk(type, box->answer()); });
    if (box->_cancelBtn)
        box->_cancelBtn->once(PointerEvent::Click, box, answerCancel);
    box->centreIn(Comm::designArea());
    qorin::PopSp->addChild(dialog->box);
    return *dialog;
}

} // namespace

void AlertManager::ShowAlert(const QString &text, AlertType type) {
    show(text, type);
}

void AlertManager::ask(const QString &text, AlertType type, const Callback<const Value &> &onOk,
                       const Callback<> &onCancel) {
    auto &dialog = show(text, type);
    if (type == ForcedUpdate) { // it outlives the answers to other dialogs, which are not meant for it
        dialog.box->_okBtn->once(PointerEvent::Click, &dialog, [onOk] { onOk({}); });
        return;
    }
    if (type == Understood) { // a vote is answered by its own buttons alone
        dialog.box->_okBtn->once(PointerEvent::Click, dialog.box.get(), [onOk] { onOk({}); });
        dialog.box->_cancelBtn->once(PointerEvent::Click, dialog.box.get(), [onCancel] { onCancel(); });
        return;
    }
    Dis.once(OK_CLICK, &dialog, [onOk](const Value &payload) { onOk(payload); });
    if (dialog.box->_cancelBtn)
        Dis.once(CANCEL_CLICK, &dialog, [onCancel] { onCancel(); });
}

void AlertManager::showNetworkError(const Callback<const Value &> &retry) {
    ask(LanguageManager::getString("httpManagerNetError"), Ok, retry);
}

void AlertManager::HideAlert() {
    close(Dialogs(dialogs));
}

bool AlertManager::isShowing() {
    return !dialogs.empty();
}

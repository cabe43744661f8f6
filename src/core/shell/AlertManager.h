// Modal dialogs over a dimmed screen. Dialogs stack, and answers are not routed: one answer closes what is open and
// reaches everyone who waits for one.
#pragma once

#include "platform/events/EventDispatcher.h"

enum class AlertType {
    YesNo,
    Ok,             // only an OK closes it
    ForcedUpdate,   // the text is the change log; it answers once and no answer closes it
    Rating,         // the text is the lesson's id; OK carries {star, lessonId}
    EndRating,      // the same at a lesson's end
    OptionalUpdate, // the text is the change log
    Understood,     // yes or no, labelled for a teacher's vote
};

namespace AlertManager {

inline constexpr auto OK_CLICK = "ok_click";
inline constexpr auto CANCEL_CLICK = "cancel_click";
extern EventDispatcher Dis;

void ShowAlert(const QString &text, AlertType type = AlertType::YesNo);
// Shows a dialog and runs one of the callbacks, once, at the answer: `ask(text, AlertType::YesNo, {this, &X::go})`.
void ask(const QString &text, AlertType type, const Callback<const Value &> &onOk, const Callback<> &onCancel = {});
// The standard alert for a request that failed; OK runs the retry.
void showNetworkError(const Callback<const Value &> &retry = {});

// Closes everything without an answer. What `ask` was waiting for is dropped; listeners on `Dis` stay.
void HideAlert();
[[nodiscard]] bool isShowing();

} // namespace AlertManager

// The steps of the service's security flows, and what their replies mean. The service keeps each flow's progress;
// a request names the flow and the step within it.
#pragma once

#include "platform/data/Value.h"

// What a refusal does to the box that the step was sent from.
enum class BoxEffect { None, Mark, Empty };

struct StepVerdict {
    bool accepted = false;
    QString toast;
    BoxEffect effect = BoxEffect::None;

    bool operator==(const StepVerdict &) const = default;
};

struct BusinessStep {
    int businessCode;
    int currentStatus;
    const QString &url;
    const char *msgNo;
    StepVerdict (*judge)(const Value &reply);
};

// The two steps that bind a number: sending it a code, and checking that code.
struct BindingSteps {
    BusinessStep sendCode;
    BusinessStep bind;
};

namespace Steps {

// Setting the pay password.
extern const BusinessStep sendCodeForPayPassword;
extern const BusinessStep checkCodeForPayPassword;
extern const BusinessStep setPayPassword;

extern const BindingSteps bindFirstPhone;

// Changing the phone, after one of two proofs.
extern const BusinessStep sendCodeToOldPhone;
extern const BusinessStep checkCodeOfOldPhone;
extern const BindingSteps bindAfterOldPhone;
extern const BusinessStep checkPayPassword;
extern const BindingSteps bindAfterPayPassword;

} // namespace Steps

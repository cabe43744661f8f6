// The step flows that bind a phone, change it and set the pay password. A step is refused until the one before it has
// succeeded.
#include "standin/Service.h"
#include "standin/routes/Payment.h"
#include "standin/routes/Routes.h"

namespace standin {
namespace {

enum Action { OutOfOrder = 4003, PhoneTaken, BadParameter, WrongCode };

constexpr int kPhoneLength = 11;

struct Progress {
    int done = 0;  // the last step that succeeded
    QString phone; // where the last code went
    QString code;
};

struct Flows {
    std::map<std::pair<int, int>, Progress> progress; // by account id and business code
};

// One request of a flow.
struct Step {
    const Request &request;
    Student &student;
    Progress &progress;
};

// Nothing when the step has succeeded.
using Outcome = std::optional<Action>;
using StepRoute = Outcome (*)(const Step &);

Outcome sendCode(const Step &step, const QString &phone) {
    if (phone.size() != kPhoneLength)
        return BadParameter;
    step.progress.phone = phone;
    step.progress.code = step.request.service().sendSmsCode(phone);
    return {};
}

Outcome checkCode(const Step &step, const char *phoneField) {
    step.request.expect("role", 1);
    const bool isSamePhone = step.request.text(phoneField) == step.progress.phone;
    return step.request.text("code") == step.progress.code && isSamePhone ? Outcome() : WrongCode;
}

bool isTaken(const Step &step, const QString &phone) {
    const auto &students = step.request.school().students;
    return std::ranges::find(students, phone, &Student::phone) != students.end();
}

QString sealedPassword(const Step &step) {
    step.request.integer("encrypt_id");
    const auto content = openEnvelope(step.request);
    content.expect("role", 1);
    return content.text("securityPassword");
}

Outcome sendToBoundPhone(const Step &step) {
    return sendCode(step, step.student.phone);
}

Outcome sendForPayPassword(const Step &step) {
    step.request.expect("role", 1);
    return sendToBoundPhone(step);
}

Outcome sendToNewPhone(const Step &step) {
    const auto phone = step.request.text("phone");
    return isTaken(step, phone) ? PhoneTaken : sendCode(step, phone);
}

Outcome checkBoundPhone(const Step &step) {
    return checkCode(step, "phone");
}

Outcome checkOldPhone(const Step &step) {
    return checkCode(step, "oldPhoneNumber");
}

Outcome bindNewPhone(const Step &step) {
    if (const auto refusal = checkCode(step, "phone"))
        return refusal;
    if (isTaken(step, step.progress.phone))
        return PhoneTaken;
    step.student.phone = step.progress.phone;
    return {};
}

Outcome checkPayPassword(const Step &step) {
    return sealedPassword(step) == step.student.payPassword ? Outcome() : WrongCode;
}

Outcome setPayPassword(const Step &step) {
    step.student.payPassword = sealedPassword(step);
    return {};
}

void addFlow(Service &service, const QString &name, int businessCode, const std::vector<StepRoute> &steps) {
    service.post("/svc/rest/business/" + name, [=](const Request &request) -> Reply {
        auto &student = request.student();
        request.expect("account", student.account);
        request.expect("businessCode", businessCode);
        const int number = request.integer("currentStatus");
        if (number < 1 || number > int(steps.size()))
            refuse("the flow has no such step");

        auto &progress = request.service().state<Flows>().progress[{student.id, businessCode}];
        const auto refusal = number > progress.done + 1 ? OutOfOrder : steps[number - 1]({request, student, progress});
        if (refusal)
            return Value::record({{"retCode", "ERROR"}, {"action", int(*refusal)}});
        progress.done = number % int(steps.size());
        return success();
    });
}

} // namespace

void addSecurityRoutes(Service &service) {
    addFlow(service, "setSecurityPasswordBiz", 1000, {sendForPayPassword, checkBoundPhone, setPayPassword});
    addFlow(service, "boundPhoneBiz", 1001, {sendToNewPhone, bindNewPhone});
    addFlow(service, "boundPhoneWithOPBiz", 1002, {sendToBoundPhone, checkOldPhone, sendToNewPhone, bindNewPhone});
    addFlow(service, "boundPhoneWithPWDBiz", 1003, {checkPayPassword, sendToNewPhone, bindNewPhone});
}

} // namespace standin

/*
 * Describes the steps for setting a pay password and for binding a phone, and judges the service's
 * replies to them. Each constant in Steps joins a business number, the step's place in that
 * business, its address and message constants, and a judge function. A judge turns a reply into a
 * StepVerdict: accepted, or refused with an optional toast and an effect on the input box. The
 * judges differ in how they treat a reply that is neither "SUCCESS" nor "ERROR", so they cannot be
 * swapped freely.
 */
#include "account/BusinessStep.h"

#include "core/base/ApiConfig.h"
#include "core/base/AppConfig.h"
#include "core/base/LanguageManager.h"

namespace {

using enum BoxEffect;

// The values count up from the first, so PhoneByPayPassword is 1003. They are sent as numbers of
// the service, so a new entry must not shift the others.
enum Business { PayPassword = 1000, FirstPhone, PhoneByOldPhone, PhoneByPayPassword };
// Reasons that come with an "ERROR" reply, 4003 to 4006 in this order.
enum Action { OutOfOrder = 4003, CannotBind, BadParameter, WrongCode };

constexpr auto kWrongCodeText = "短信验证码有误！";
constexpr auto kNoCodeYetText = "请先获取手机验证码！";

bool isSuccess(const Value &reply) {
    return reply["retCode"] == "SUCCESS";
}

bool isError(const Value &reply) {
    return reply["retCode"] == "ERROR";
}

StepVerdict accepted() {
    return {.accepted = true};
}

// Called without arguments it gives a silent refusal, with no toast and the box left as it is.
StepVerdict refused(QString toast = {}, BoxEffect effect = None) {
    return {.toast = std::move(toast), .effect = effect};
}

QString phoneTakenText() {
    return LanguageManager::getString("global_phoneHasBindWithOther");
}

// These take anything but "ERROR" for a success.

StepVerdict judgePayPasswordSms(const Value &reply) {
    return isError(reply) ? refused(phoneTakenText()) : accepted();
}

StepVerdict judgeOldPhoneSms(const Value &reply) {
    // This refusal carries no text, unlike those of the other judges for sent codes.
    return isError(reply) ? refused() : accepted();
}

StepVerdict judgeNewPhoneSms(const Value &reply) {
    return isError(reply) ? refused(phoneTakenText(), Mark) : accepted();
}

StepVerdict judgeNewPhoneSmsByAction(const Value &reply) {
    if (!isError(reply))
        return accepted();
    // Every refusal here marks the box, even for an action that is not listed, which brings no
    // text.
    switch (reply["action"].toInt()) {
    case OutOfOrder: return refused("访问步骤错误！", Mark);
    case CannotBind: return refused(phoneTakenText(), Mark);
    case BadParameter: return refused("参数错误！", Mark);
    default: return refused({}, Mark);
    }
}

StepVerdict judgePayPasswordCode(const Value &reply) {
    if (!isError(reply))
        return accepted();
    // Unlike judgeOldPhoneCode, this leaves the box unmarked when the code is wrong.
    switch (reply["action"].toInt()) {
    case OutOfOrder: return refused("请先获取验证码！");
    case WrongCode: return refused(kWrongCodeText);
    default: return refused();
    }
}

// These take only "SUCCESS".

StepVerdict judgeOldPhoneCode(const Value &reply) {
    if (isSuccess(reply))
        return accepted();
    switch (reply["action"].toInt()) {
    case OutOfOrder: return refused(kNoCodeYetText);
    case WrongCode: return refused(kWrongCodeText, Mark);
    default: return refused();
    }
}

// There are three ways out. Without "ERROR", only "SUCCESS" is accepted and anything else is
// refused silently. With "ERROR" and CannotBind, the box is emptied, as a new code is needed.
// Other errors go to judgeOldPhoneCode, which cannot accept them because the reply is no
// "SUCCESS"; a 4006 there gives the wrong-code text and marks the box.
StepVerdict judgeBinding(const Value &reply) {
    if (!isError(reply))
        return {.accepted = isSuccess(reply)};
    if (reply["action"] == int(CannotBind))
        return refused("绑定失败！请重新获取验证码！", Empty);
    return judgeOldPhoneCode(reply);
}

// The action is not looked at: whatever went wrong, the text sends the user back to verify again.
StepVerdict judgeNewPayPassword(const Value &reply) {
    return isSuccess(reply) ? accepted() : refused("设置失败，验证失效请重新验证！");
}

StepVerdict judgePayPassword(const Value &reply) {
    return isSuccess(reply) ? accepted() : refused("您输入的支付密码不正确，请重新输入！", Mark);
}

} // namespace

namespace Steps {

using namespace ApiConfig;
using namespace AppConfig;

// The second number is the place within the business: a code is sent, then checked, and only then
// is the new password set.
const BusinessStep sendCodeForPayPassword{PayPassword, 1, GET_CHANGE_SECURITY_CODE_SMS,
                                          GET_CHANGE_SECURITY_CODE_SMS_MESSAGE, judgePayPasswordSms};
const BusinessStep checkCodeForPayPassword{PayPassword, 2, CHANGE_SECURITY_CHECK_CODE_SMS,
                                           CHANGE_SECURITY_CODE_CHECK_SMS_MESSAGE, judgePayPasswordCode};
const BusinessStep setPayPassword{PayPassword, 3, SET_SECURITY_CODE, SET_SECURITY_CODE_MESSAGE, judgeNewPayPassword};

// A pair for one new phone: the first step has a code sent to it, the second binds it with that
// code.
const BindingSteps bindFirstPhone{
    {FirstPhone, 1, GET_NO_BIND_SMS, GET_BIND_PHONE_SMS_CODE_NO_BIND_MESSAGE, judgeNewPhoneSms},
    {FirstPhone, 2, GET_NO_BIND_DO_BIND, DO_BIND_PHONE_NO_BIND_MESSAGE, judgeBinding},
};

const BusinessStep sendCodeToOldPhone{PhoneByOldPhone, 1, RESET_BIND_PHONE_SEND_BINDED_PHONE_SMS,
                                      RESET_BIND_PHONE_SEND_BINDED_PHONE_SMS_MESSAGE, judgeOldPhoneSms};
const BusinessStep checkCodeOfOldPhone{PhoneByOldPhone, 2, RESET_BIND_PHONE_CHECK_BINDED_PHONE_SMS,
                                       RESET_BIND_PHONE_CHECK_BINDED_PHONE_SMS_MESSAGE, judgeOldPhoneCode};
// Goes on with the numbering of the two steps above, 3 and 4 after 1 and 2, so it belongs after
// the check of the old phone. Its code request has a judge that tells the error actions apart,
// while the other two pairs use judgeNewPhoneSms.
const BindingSteps bindAfterOldPhone{
    {PhoneByOldPhone, 3, RESET_BIND_PHONE_SEND_NEW_PHONE_SMS, RESET_BIND_PHONE_SEND_BINDED_PHONE_SMS_MESSAGE,
     judgeNewPhoneSmsByAction},
    {PhoneByOldPhone, 4, RESET_BIND_PHONE_CHECK_NEW_PHONE_SMS, RESET_BIND_PHONE_CHECK_NEW_PHONE_SMS_MESSAGE,
     judgeBinding},
};

const BusinessStep checkPayPassword{PhoneByPayPassword, 1, RESET_BIND_PHONE_CHECK_SECURITY,
                                    RESET_BIND_PHONE_CHECK_SECURITY_MESSAGE, judgePayPassword};
// Here a single step comes first, the check of the pay password, so the pair takes the places 2
// and 3.
const BindingSteps bindAfterPayPassword{
    {PhoneByPayPassword, 2, RESET_BIND_PHONE_1_SEND_NEW_PHONE_SMS, RESET_BIND_PHONE_1_SEND_NEW_PHONE_SMS_MESSAGE,
     judgeNewPhoneSms},
    {PhoneByPayPassword, 3, RESET_BIND_PHONE_1_CHECK_NEW_PHONE_SMS, RESET_BIND_PHONE_1_CHECK_NEW_PHONE_SMS_MESSAGE,
     judgeBinding},
};

} // namespace Steps

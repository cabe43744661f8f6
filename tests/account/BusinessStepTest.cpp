/*
 * Checks how each step of the phone and payment password flows judges a server reply. A verdict
 * consists of acceptance, a toast and an effect on the input box. One test gives every step the
 * same empty reply, the other goes through a table of refusals.
 */
#include "account/BusinessStep.h"

#include "core/base/LanguageManager.h"

#include <gtest/gtest.h>

namespace {

using namespace Steps;
using enum BoxEffect;

Value error(int action) {
    return Value::record({{"retCode", "ERROR"}, {"action", action}});
}

TEST(BusinessStep, OnlySendingCodesAndTheFirstCheckForgiveAnUnclearReply) {
    // An empty record has neither retCode nor action, so it states neither success nor refusal.
    const auto unclear = Value::record();
    for (const auto *step : {&sendCodeForPayPassword, &checkCodeForPayPassword, &bindFirstPhone.sendCode,
                             &sendCodeToOldPhone, &bindAfterOldPhone.sendCode, &bindAfterPayPassword.sendCode})
        EXPECT_TRUE(step->judge(unclear).accepted) << step->businessCode << "/" << step->currentStatus;
    for (const auto *step : {&setPayPassword, &bindFirstPhone.bind, &checkCodeOfOldPhone, &bindAfterOldPhone.bind,
                             &checkPayPassword, &bindAfterPayPassword.bind})
        EXPECT_FALSE(step->judge(unclear).accepted) << step->businessCode << "/" << step->currentStatus;
}

TEST(BusinessStep, RefusalsAreExplainedByStepAndAction) {
    LanguageManager::Init();
    // The same text belongs to different actions: 1 when sending a code for the payment password,
    // 4005 for a first phone, 4004 after the old phone.
    const QString taken = "该手机号已绑定其他账号";
    const struct {
        const BusinessStep &step;
        Value reply;
        QString toast;
        // Rows that leave this out expect the box to be left alone.
        BoxEffect effect = None;
    } cases[] = {
        {sendCodeForPayPassword, error(1), taken},
        {checkCodeForPayPassword, error(4003), "请先获取验证码！"},
        {checkCodeForPayPassword, error(4006), "短信验证码有误！"},
        {bindFirstPhone.sendCode, error(4005), taken, Mark},
        {bindFirstPhone.bind, error(4004), "绑定失败！请重新获取验证码！", Empty},
        {bindFirstPhone.bind, error(4005), ""},
        {bindFirstPhone.bind, Value::record({{"action", 4006}}), ""},
        {sendCodeToOldPhone, error(1), ""},
        {checkCodeOfOldPhone, Value::record({{"action", 4006}}), "短信验证码有误！", Mark},
        {checkCodeOfOldPhone, error(4004), ""},
        {bindAfterOldPhone.sendCode, error(4003), "访问步骤错误！", Mark},
        {bindAfterOldPhone.sendCode, error(4004), taken, Mark},
        {bindAfterOldPhone.sendCode, error(4005), "参数错误！", Mark},
        {bindAfterOldPhone.sendCode, error(1), "", Mark},
    };
    for (const auto &[step, reply, toast, effect] : cases) {
        // Compares the whole verdict, so an unexpected toast or effect fails as well as a wrong
        // acceptance.
        EXPECT_EQ(step.judge(reply), (StepVerdict{false, toast, effect}))
            << step.businessCode << "/" << step.currentStatus << " " << reply["action"].toInt();
    }
}

} // namespace

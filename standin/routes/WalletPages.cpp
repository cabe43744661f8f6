// The recharge and cash-out pages. They move play money: the amount is simply added to the balance, or taken from it.
#include "platform/net/Url.h"
#include "standin/Service.h"
#include "standin/routes/Payment.h"
#include "standin/routes/Routes.h"

#include <QUrlQuery>

namespace standin {
namespace {

// Both limits are allowed amounts themselves. The message in serveCounter() spells them out, so
// change them together.
constexpr double kSmallestAmount = 0.01;
constexpr double kLargestAmount = 5000;

// What sets the two pages apart: the address, the word put into titles and buttons, and the sign
// by which an amount changes the balance.
struct Counter {
    QString path;
    QString verb;
    int sign;
};

// %1 is the title, %2 the balance and %3 the content. A percent sign in the styles stays untouched
// because no digit follows it.
constexpr auto kPage = R"html(<!doctype html>
<html lang="zh-CN"><meta charset="utf-8"><meta name="viewport" content="width=device-width">
<link rel="icon" href="data:,"><title>%1</title>
<style>
* { box-sizing: border-box; margin: 0 }
body { font: 15px "Noto Sans CJK SC", sans-serif; color: #333; background: #F4F4F4 }
header { padding: 24px 20px 28px; color: #FFF; background: #167EFB }
header b { display: block; font-size: 36px }
main { margin: 14px; padding: 20px 16px; border-radius: 10px; background: #FFF }
h1 { margin-bottom: 16px; font-size: 17px }
button, input, a { display: block; width: 100%; padding: 12px; border-radius: 6px; font: inherit; text-align: center }
.amounts { display: grid; grid-template-columns: repeat(3, 1fr); gap: 10px; margin-bottom: 20px }
.amounts button { border: 1px solid #8ABEFD; color: #167EFB; background: #FFF }
input { border: 1px solid #C7C7C7; text-align: left; outline-color: #8ABEFD }
.main { margin-top: 16px; border: 0; color: #FFF; background: #167EFB; text-decoration: none }
.problem { margin-top: 10px; color: #FF3A25 }
.result { padding: 24px 0 8px; color: #167EFB; font-size: 22px; text-align: center }
footer { color: #999; font-size: 12px; text-align: center }
</style>
<header>账户余额<b>￥%2</b></header>
<main>%3</main>
<footer>体验环境，不会产生真实的资金往来</footer>
</html>)html";

// Neither form names an address, so both post back to the page's own, with its account and token.
// The ready buttons and the free input both send `amount`, and one piece of code reads either.
constexpr auto kForm = R"html(<h1>选择%1金额</h1>
<form method="post" class="amounts">%2</form>
<form method="post">
<input name="amount" inputmode="decimal" placeholder="其他金额（元）" autocomplete="off">
<p class="problem">%3</p>
<button class="main">确认%1</button>
</form>)html";

constexpr auto kResult = R"html(<h1 class="result">%1成功</h1><a class="main" href="%2">完成</a>)html";

// All three texts go into one arg() call, which fills them in a single pass; with chained calls a
// "%2" inside an earlier text would be replaced as well.
Reply page(const Counter &counter, const Student &student, const QString &content) {
    return Reply::html(QString(kPage).arg(counter.verb, QString::number(student.coins, 'f', 2), content));
}

QString form(const Counter &counter, const QString &problem = {}) {
    QString buttons;
    for (const int amount : {10, 30, 50, 100, 200, 500})
        buttons += QString(R"(<button name="amount" value="%1">%1元</button>)").arg(amount);
    return QString(kForm).arg(counter.verb, buttons, problem);
}

// Handles each step of a visit: first the form, then the posted amount, then the result page. The
// token and account are checked before any of them.
Reply serveCounter(const Counter &counter, const Request &request) {
    const auto token = request.query("token");
    // The token comes in the address, while student() is asked on a request whose body holds it,
    // so it is handed over as one.
    auto &student = request.withBody(Value::record({{"token", token}})).student();
    if (request.query("account") != student.account)
        refuse("the token is another account's");
    const auto address = counter.path + "?account=" + Url::encodeComponent(student.account) + "&token=" + token;

    // Looked at before any amount, so reloading the result page moves no money. Escaping turns the
    // "&" of the address into "&amp;" for the href attribute.
    if (request.hasQuery("done"))
        return page(counter, student, QString(kResult).arg(counter.verb, (address + "&close=1").toHtmlEscaped()));
    if (request.form() == BodyForm::None)
        return page(counter, student, form(counter));

    // A missing or unreadable amount becomes 0, which the range check turns down.
    const double amount = QUrlQuery(request.bytes()).queryItemValue("amount").toDouble();
    // Written as a negated "within range" because "nan" also parses as a number: each comparison
    // with it is false, so it is refused here.
    if (!(amount >= kSmallestAmount && amount <= kLargestAmount))
        return page(counter, student, form(counter, "请输入0.01至5000元之间的金额"));
    // With a balance of 30, cashing out 50 gives -20 and is refused, cashing out 30 leaves 0 and
    // passes, and recharging 50 gives 80.
    if (student.coins + counter.sign * amount < 0)
        return page(counter, student, form(counter, "余额不足"));
    addCoins(student, counter.sign * amount);
    // Redirecting makes the browser end up on the `done` address, so a reload does not send the
    // form again.
    return Reply::redirect(request.service().url(address + "&done=1"));
}

} // namespace

void addWalletPages(Service &service) {
    // The handler copies its counter, as the list in this loop is gone by the time a request
    // arrives.
    for (const auto &counter : {Counter{"/pay/recharge", "充值", 1}, Counter{"/pay/cashOut", "提现", -1}})
        service.any(counter.path, [counter](const Request &request) { return serveCounter(counter, request); });
}

} // namespace standin

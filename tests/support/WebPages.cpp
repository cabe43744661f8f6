/*
 * Works the topmost web view's page through scripts, turning each asynchronous reply into a plain
 * return value by running the loop until it comes.
 */
#include "support/WebPages.h"

#include "platform/device/WebView.h"
#include "support/Loop.h"

#include <QUrl>

namespace {

// The click comes after the answer, which the engine may lose once the page is leaving.
constexpr auto kClickScript = R"js((() => {
    const label = decodeURIComponent("%1");
    const target = [...document.querySelectorAll("a, button, input[type=button], input[type=submit]")]
        .find(element => (element.innerText || element.value || "").trim() === label);
    if (target)
        setTimeout(() => target.click());
    return target ? "clicked" : "";
})())js";

QString evaluate(const QString &script) {
    const auto view = WebView::topmost();
    if (!view)
        return {};
    Owner owner;
    std::optional<QString> result;
    view->evaluate(script, {&owner, [&](const QString &value) { result = value; }});
    // No reply in time gives the same empty string as no view.
    return runUntil([&] { return result.has_value(); }) ? *result : QString();
}

} // namespace

QString WebPages::text() {
    return evaluate("document.body ? document.body.innerText : ''");
}

bool WebPages::waitFor(const QString &wanted) {
    // Each check asks the page anew, running the loop inside the loop.
    return runUntil([&] { return text().contains(wanted); });
}

bool WebPages::click(const QString &label) {
    // Encoded, a quote in the label becomes %22 and cannot end the script's string early.
    return !evaluate(QString(kClickScript).arg(QString(QUrl::toPercentEncoding(label)))).isEmpty();
}

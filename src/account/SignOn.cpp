#include "account/SignOn.h"

#include "account/SignInRecord.h"
#include "core/base/AccountData.h"
#include "core/base/AppConfig.h"
#include "core/base/ClientDataManager.h"
#include "platform/data/Crypto.h"
#include "platform/device/SystemBrowser.h"
#include "platform/device/WebView.h"
#include "platform/display/Stage.h"
#include "platform/events/Clock.h"
#include "platform/net/Url.h"

namespace {

constexpr auto kJumpMarker = "&jump=";
constexpr auto kExpectedFile = "signOn.txt";
constexpr QRectF kOffScreen{-1, -1, 1, 1};

// What the last login on this device has noted: "1" when it came with a page, "0" when not. Nothing when no student
// has logged in here yet.
std::optional<bool> noteOfLastLogin() {
    const auto note = ClientDataManager::getData(kExpectedFile).value_or("");
    return note == "1" || note == "0" ? std::optional(note == "1") : std::nullopt;
}

// A stored sign-in that nothing has noted is about to be this device's first login, and a page may come with it.
bool isPageExpected() {
    return noteOfLastLogin().value_or(SignInRecord::load().value_or(SignInRecord()).autoLogin);
}

QString signedQuery() {
    const auto account = AccountData::Account();
    const int id = AccountData::accountID();
    const auto now = qint64(Clock::wallMs() / 1000);
    return QString("?account=%1&account_id=%2&time=%3&sign=%4&n=%5")
        .arg(Url::encodeComponent(account), QString::number(id), QString::number(now),
             SignOn::signature(account, id, now, AppConfig::WEB_SIGN_ON_SECRET), Url::randomFraction());
}

void follow(WebView &page, const QString &location) {
    if (!location.contains('?'))
        page.dispose();
    if (!location.contains(kJumpMarker))
        return;
    if (const auto target = Url::decodeComponent(location.section(kJumpMarker, 1)))
        SystemBrowser::openPage(*target);
}

} // namespace

QString SignOn::signature(const QString &account, int accountId, qint64 epochSeconds, const QString &secret) {
    return Crypto::md5Hex((account + QString::number(accountId) + QString::number(epochSeconds) + secret).toUtf8());
}

void SignOn::openPage(const QString &address) {
    auto *const page = WebView::open(QRectF({}, stage().size())).get();
    page->on(WebView::LocationChanged, page, [page](const Value &location) { follow(*page, location.toText()); });
    // Only the page's own location closes it: one that fails to load would cover the app for good.
    page->on(WebView::Failed, page, &WebView::dispose);
    page->load(address + signedQuery());
}

void SignOn::expectPageNextRun(bool expected) {
    if (noteOfLastLogin() != expected)
        ClientDataManager::saveData(kExpectedFile, expected ? "1" : "0");
}

void SignOn::warmUp() {
    if (!isPageExpected())
        return;
    auto *const page = WebView::open(kOffScreen).get();
    page->on(WebView::Loaded, page, &WebView::dispose);
    page->on(WebView::Failed, page, &WebView::dispose);
    page->loadMarkup("<p></p>");
}

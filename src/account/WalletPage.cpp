/*
 * Lays a web view and a top bar over the stage and steers both by the web view's location.
 * `follow` closes the page at the close marker, and otherwise decides whether the bar shows and
 * how much room the web view gets. The error page uses the same road, as its link leads to a
 * location with the marker.
 */
#include "account/WalletPage.h"

#include "core/base/qorin.h"
#include "core/shell/LockScreenManager.h"
#include "platform/display/Stage.h"

namespace {

constexpr auto kCloseMarker = "close=1";

bool wantsWholeScreen(const QString &location) {
    return location.contains("divodar" + QString(14, '1')) || location.contains(QString("qorinUrl").repeated(8));
}

QRectF wholeScreen() {
    return {{}, stage().size()};
}

} // namespace

WalletPage::WalletPage(Callback<> onClosed)
    : _onClosed(std::move(onClosed)), _bar(addChild(TopBar::forWebPage())), _web(WebView::open(wholeScreen())) {
    // The page hangs on the stage itself, so the bar takes its height from where `ViewSp` begins
    // there.
    _bar->setY(qorin::ViewSp->localToGlobal({}).y());
    _bar->on(TopBar::CLOSE, this, &WalletPage::close);
    _web->on(WebView::LocationChanged, this, [this](const Value &location) { follow(location.toText()); });
    _web->on(WebView::Loaded, this, LockScreenManager::UnLock);
    _web->on(WebView::Failed, this, [this] { _web->loadMarkup(errorMarkup(_web->location())); });
}

Ref<WalletPage> WalletPage::open(const QString &address, Callback<> onClosed) {
    auto page = stage().add<WalletPage>(std::move(onClosed));
    page->_web->load(address);
    // An address that cannot be loaded at all never becomes the location, and still needs the bar.
    page->follow(address);
    return page;
}

void WalletPage::close() {
    // Keeps the page alive: leaving the parent may drop the last other reference, and `_onClosed`
    // is still needed after that.
    const auto self = ref();
    _web->dispose();
    removeFromParent();
    _onClosed();
}

QString WalletPage::errorMarkup(const QString &location) {
    return QString(R"(<meta charset="utf-8"><meta name="viewport" content="width=device-width">)"
                   R"(<a href="%1" style="display:block;margin-top:40vh;text-align:center;font:5vw sans-serif;)"
                   R"(color:#167EFB">网络连接失败</a>)")
        .arg((location + '&' + kCloseMarker).toHtmlEscaped());
}

void WalletPage::follow(const QString &location) {
    if (location.contains(kCloseMarker))
        return close();
    _bar->setVisible(!wantsWholeScreen(location));
    // Reads the visibility set just above: with the bar hidden the top edge stays at 0, otherwise
    // it moves down to the bar's lower edge.
    _web->setViewport(wholeScreen().adjusted(0, _bar->isVisible() ? _bar->bottom() : 0, 0, 0));
}

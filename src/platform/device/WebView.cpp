/*
 * Wraps a page from the "web" module as a view that sends its load results and location changes as
 * events. open creates the view, attaches the page and lists the view until dispose removes it. If
 * the module is missing, the view still exists but has no widget, and load then answers with
 * Failed. Events are posted under _notices, whose callbacks dispose cancels.
 */
#include "platform/device/WebView.h"

#include "platform/device/Module.h"
#include "platform/display/Stage.h"
#include "platform/modules/web/WebPage.h"

#include <QWidget>

namespace {

// In order of opening, and holding a reference to each view, so a view lives at least until
// dispose.
std::vector<Ref<WebView>> openViews;

} // namespace

Ref<WebView> WebView::open(const QRectF &viewport) {
    auto view = openViews.emplace_back(make<WebView>());
    view->attach();
    view->setViewport(viewport);
    return view;
}

Ref<WebView> WebView::topmost() {
    return openViews.empty() ? nullptr : openViews.back();
}

void WebView::setViewport(const QRectF &viewport) {
    _viewport = viewport;
    if (_widget) {
        _widget->setGeometry(viewport.toRect());
        _widget->show();
    }
}

void WebView::load(const QString &address) {
    const QUrl url(address);
    // The failure is still posted, so a caller can add its listeners after load returns.
    if (!page() || !WebPage::isWebAddress(url))
        return finishLoading(false);
    _loading.emplace();
    // Forgotten so that loading the same address again is reported as a change by moveTo.
    _location.clear();
    page()->loadAddress(url);
}

void WebView::loadMarkup(const QString &html) {
    // Markup is what callers answer a failure with, so a failure here would never end.
    if (!page())
        return;
    _loading.emplace();
    page()->loadMarkup(html);
}

void WebView::evaluate(const QString &script, Callback<QString> done) {
    // The pending work is held by the answer itself and lasts until the last copy of it is gone.
    const auto answer = [done = std::move(done), pending = make<PendingWork>()](const QString &result) {
        post({Owner::forever(), [done, result] { done(result); }});
    };
    if (page())
        page()->evaluate(script, answer);
    else
        answer({});
}

void WebView::dispose() {
    // Erasing the view from openViews may drop the last other reference, so this one keeps it
    // alive to the end.
    const auto self = shared_from_this();
    _notices.cancelCallbacks();
    _loading.reset();
    std::erase(openViews, self);
    if (QWidget *widget = std::exchange(_widget, nullptr)) {
        widget->hide();
        // Deleted later, since dispose may be running inside one of the widget's own events.
        widget->deleteLater();
    }
}

void WebView::attach() {
    auto *create = Module::entry<WebPage::Create>("web", "createWebPage");
    if (!create)
        return;
    _page = create(stage().window(),
                   {.locationChanged = Callback<const QUrl &>(&_notices, [this](const QUrl &url) { moveTo(url); }),
                    .loadStarted = Callback<>(&_notices, [this] { _loading.emplace(); }),
                    .loadStopped = Callback<>(&_notices, [this] { _loading.reset(); }),
                    .loadFinished = Callback<bool>(&_notices, [this](bool succeeded) { finishLoading(succeeded); })});
    // From here on page() gives the page; dispose clears _widget, which makes page() null again.
    _widget = &_page->widget();
    _widget->setFocus();
}

void WebView::moveTo(const QUrl &url) {
    const QString location = url.toString(QUrl::FullyEncoded);
    // The exchange stores the new location and compares the old one, so a repeated notice of the
    // same address sends nothing.
    if (std::exchange(_location, location) != location)
        post({&_notices, [this, location] { dispatch(LocationChanged, location); }});
}

void WebView::finishLoading(bool succeeded) {
    // Cleared at once, while the event follows through post.
    _loading.reset();
    post({&_notices, [this, succeeded] { dispatch(succeeded ? Loaded : Failed); }});
}

WebPage *WebView::page() const {
    return _widget ? _page : nullptr;
}

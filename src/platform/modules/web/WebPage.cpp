#include "platform/modules/web/WebPage.h"

#include <QApplication>
#include <QLoggingCategory>
#include <QWebEngineLoadingInfo>
#include <QWebEngineNewWindowRequest>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWebEngineSettings>
#include <QWebEngineView>

#include <mutex>
#include <unistd.h>

namespace {

// Pages are made for phones: they are laid out this wide, whatever the window's size.
constexpr double kPageWidth = 390;
constexpr double kLargestZoom = 5;

// Lives in the engine's default profile, which is off the record: pages share their cookies, so that signing on in one
// counts for the next, and nothing reaches the disk.
class GuardedPage final : public QWebEnginePage {
public:
    GuardedPage(QObject *parent, std::function<void(const QUrl &)> locationChanged)
        : QWebEnginePage(parent), _locationChanged(std::move(locationChanged)) {
        settings()->setAttribute(QWebEngineSettings::ErrorPageEnabled, false);
        settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, false);
        settings()->setUnknownUrlSchemePolicy(QWebEngineSettings::DisallowUnknownUrlSchemes);
        connect(this, &QWebEnginePage::urlChanged, this, &GuardedPage::report);
        connect(this, &QWebEnginePage::newWindowRequested, this, [this](const QWebEngineNewWindowRequest &request) {
            if (request.isUserInitiated() && WebPage::isWebAddress(request.requestedUrl()))
                load(request.requestedUrl());
        });
    }

private:
    bool acceptNavigationRequest(const QUrl &url, NavigationType, bool isMainFrame) override {
        if (isMainFrame)
            report(url);
        return WebPage::isWebAddress(url) || url.scheme() == "data" || url.scheme() == "about";
    }

    // The engine would log these with the page's address, which may hold a token.
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString &, int, const QString &) override {}

    void report(const QUrl &url) const {
        if (WebPage::isWebAddress(url))
            _locationChanged(url);
    }

    std::function<void(const QUrl &)> _locationChanged;
};

QList<QWidget *> openViews;

void closeRemainingViews() {
    qDeleteAll(std::exchange(openViews, {}));
}

// No view may outlive the engine or its renderer. They shut down in the application's post routines, which they add
// as they start up and which run newest first.
void closeViewsBeforeTheEngine() {
    qRemovePostRoutine(closeRemainingViews);
    qAddPostRoutine(closeRemainingViews);
}

class View final : public QWebEngineView, public WebPage {
public:
    View(QWidget *window, Notices notices) : QWebEngineView(window), _notices(std::move(notices)) {
        setPage(new GuardedPage(this, _notices.locationChanged));
        setContextMenuPolicy(Qt::PreventContextMenu);
        setAttribute(Qt::WA_NoMousePropagation);
        connect(page(), &QWebEnginePage::loadingChanged, this, &View::onLoadingChanged);
        connect(page(), &QWebEnginePage::renderProcessTerminated, this, [this] { _notices.loadFinished(false); });
        openViews.append(this);
        closeViewsBeforeTheEngine();
    }

    View(const View &) = delete;
    View &operator=(const View &) = delete;
    ~View() override {
        openViews.removeOne(this);
        page()->disconnect(this);
    }

    QWidget &widget() override { return *this; }
    void loadAddress(const QUrl &url) override { load(url); }
    void loadMarkup(const QString &html) override { setHtml(html); }
    void evaluate(const QString &script, std::function<void(QString)> done) override {
        page()->runJavaScript(script, QWebEngineScript::ApplicationWorld,
                              [done = std::move(done)](const QVariant &result) { done(result.toString()); });
    }

private:
    void childEvent(QChildEvent *event) override {
        QWebEngineView::childEvent(event);
        if (event->polished()) // the renderer's widget
            closeViewsBeforeTheEngine();
    }

    void resizeEvent(QResizeEvent *event) override {
        QWebEngineView::resizeEvent(event);
        setZoomFactor(std::clamp(width() / kPageWidth, 1.0, kLargestZoom));
    }

    void onLoadingChanged(const QWebEngineLoadingInfo &info) {
        if (info.status() == QWebEngineLoadingInfo::LoadStartedStatus)
            _notices.loadStarted();
        else if (info.status() == QWebEngineLoadingInfo::LoadStoppedStatus)
            _notices.loadStopped();
        else
            _notices.loadFinished(info.status() == QWebEngineLoadingInfo::LoadSucceededStatus);
    }

    Notices _notices;
};

// The engine reads these when its first page is made.
void configureEngine() {
    QByteArray flags = "--disable-gpu --disable-background-networking --disable-logging --log-level=3";
    if (geteuid() == 0)
        flags += " --no-sandbox"; // the engine refuses to start its sandbox as root
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flags);
    // Drawn in software, a page joins the app's window as it is; otherwise Qt would close and reopen that window.
    qputenv("QT_QUICK_BACKEND", "software");
    QLoggingCategory::setFilterRules("qt.webenginecontext.info=false");
}

} // namespace

extern "C" WebPage *createWebPage(QWidget *window, const WebPage::Notices &notices) {
    static std::once_flag configured;
    std::call_once(configured, configureEngine);
    return new View(window, notices);
}

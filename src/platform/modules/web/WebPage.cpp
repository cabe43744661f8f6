#include "platform/modules/web/WebPage.h"

#include <QApplication>
#include <QWebEngineLoadingInfo>
#include <QWebEngineNewWindowRequest>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWebEngineSettings>
#include <QWebEngineView>

#include <unistd.h>

namespace {

// Pages are made for phones: they are laid out this wide, whatever the window's size.
constexpr double kPageWidth = 390;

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

class View final : public QWebEngineView, public WebPage {
public:
    View(QWidget *window, Notices notices) : QWebEngineView(window), _notices(std::move(notices)) {
        setPage(new GuardedPage(this, _notices.locationChanged));
        setContextMenuPolicy(Qt::PreventContextMenu);
        setAttribute(Qt::WA_NoMousePropagation);
        connect(page(), &QWebEnginePage::loadingChanged, this, &View::onLoadingChanged);
        connect(page(), &QWebEnginePage::renderProcessTerminated, this, [this] { _notices.loadFinished(false); });
    }
    ~View() override { page()->disconnect(this); }

    QWidget &widget() override { return *this; }
    void loadAddress(const QUrl &url) override { load(url); }
    void loadMarkup(const QString &html) override { setHtml(html); }
    void evaluate(const QString &script, std::function<void(QString)> done) override {
        page()->runJavaScript(script, QWebEngineScript::ApplicationWorld,
                              [done = std::move(done)](const QVariant &result) { done(result.toString()); });
    }

private:
    void resizeEvent(QResizeEvent *event) override {
        QWebEngineView::resizeEvent(event);
        fitZoom();
    }

    void fitZoom() { setZoomFactor(std::clamp(width() / kPageWidth, 1.0, 5.0)); }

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
}

// The engine shuts down with the application, and no page may outlive it.
void closeRemainingPages() {
    QList<View *> views;
    for (QWidget *widget : QApplication::allWidgets()) {
        if (auto *view = dynamic_cast<View *>(widget))
            views.append(view);
    }
    qDeleteAll(views);
}

} // namespace

extern "C" WebPage *createWebPage(QWidget *window, const WebPage::Notices &notices) {
    static bool started = false;
    if (!started)
        configureEngine();
    auto *view = new View(window, notices);
    if (!std::exchange(started, true))
        qAddPostRoutine(closeRemainingPages); // after the engine's own routine, so that it runs before it
    return view;
}

// A web page shown over the app. It covers everything on the stage within its viewport, and stays open until it is
// disposed of, whether or not anyone holds it.
//
//     const auto page = WebView::open(QRectF({}, stage().size()));
//     page->on(WebView::LocationChanged, this, [](const Value &location) { ... });
//     page->load(address);
#pragma once

#include "platform/events/Async.h"
#include "platform/events/EventDispatcher.h"

#include <QPointer>
#include <QRectF>

#include <optional>

class QWidget;
class WebPage;

class WebView final : public EventDispatcher {
public:
    // Carries the new location: the address given to `load`, then each redirect and each link that is followed.
    static constexpr auto LocationChanged = "locationChange";
    static constexpr auto Loaded = "complete";
    // The page could not be fetched, its server answered with an error, or its address is not http or https.
    static constexpr auto Failed = "error";

    // The viewport is in screen pixels. Events always come later on the loop, and a handler may dispose of the view.
    static Ref<WebView> open(const QRectF &viewport);
    // The view opened last among those still open, or null.
    [[nodiscard]] static Ref<WebView> topmost();

    [[nodiscard]] QRectF viewport() const { return _viewport; }
    void setViewport(const QRectF &viewport);
    // Percent-encoded. It may hold a token: never log it.
    [[nodiscard]] const QString &location() const { return _location; }

    void load(const QString &address);
    // Shows a page of the app's own; the location stays as it is.
    void loadMarkup(const QString &html);
    // Gives the value of a script run on the page's document, as text.
    void evaluate(const QString &script, Callback<QString> done);
    // Closes the page; no event follows.
    void dispose();

private:
    void attach();
    void moveTo(const QUrl &url);
    void finishLoading(bool succeeded);
    [[nodiscard]] WebPage *page() const;

    QPointer<QWidget> _widget;
    WebPage *_page = nullptr; // lives as long as the widget
    QRectF _viewport;
    QString _location;
    std::optional<PendingWork> _loading;
    Owner _notices;
};

// What the web module offers: one page of the browser engine, in a widget.
#pragma once

#include <QString>
#include <QUrl>

#include <functional>

class QWidget;

class WebPage {
public:
    // These are called from inside the engine, so they must not close the page themselves.
    struct Notices {
        std::function<void(const QUrl &)> locationChanged; // may repeat a location
        std::function<void()> loadStarted;
        std::function<void()> loadStopped;
        std::function<void(bool succeeded)> loadFinished;
    };

    // The page is owned by its widget, and that by `window`: delete the widget to close it.
    using Create = WebPage *(QWidget *window, const Notices &notices);

    // The only addresses that a page is allowed to go to.
    [[nodiscard]] static bool isWebAddress(const QUrl &url) {
        return url.isValid() && (url.scheme() == "http" || url.scheme() == "https");
    }

    [[nodiscard]] virtual QWidget &widget() = 0;
    virtual void loadAddress(const QUrl &url) = 0;
    virtual void loadMarkup(const QString &html) = 0;
    // Runs apart from the page's own scripts, on the same document.
    virtual void evaluate(const QString &script, std::function<void(QString)> done) = 0;

protected:
    ~WebPage() = default;
};

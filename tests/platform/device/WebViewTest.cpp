/*
 * Runs a web view against a small local HTTP server and compares the order of its events with what
 * a visit should cause. The fixture joins the server, the listeners and one log: open() attaches
 * the listeners before it loads, and heard() waits for rest, then hands the log over and leaves it
 * empty. Each expectation therefore covers only what came since the previous heard().
 */
#include "platform/device/WebView.h"

#include "platform/display/Stage.h"
#include "support/Loop.h"
#include "support/WebPages.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

QByteArray pageFor(const QByteArray &request) {
    // The request line "GET /wallet HTTP/1.1" has its path at index 1. A line without one gives an
    // empty path and so the 500 reply.
    const QByteArray path = request.split(' ').value(1);
    const QByteArray ok = "200 OK\r\nContent-Type: text/html; charset=utf-8\r\n\r\n";
    // The cookie comes with the redirect itself, so the wallet shows the name only if the view
    // keeps the cookie and sends it along.
    if (path == "/sign-on")
        return "302 Found\r\nSet-Cookie: student=lin\r\nLocation: /wallet?from=app\r\n\r\n";
    if (path.startsWith("/wallet"))
        return ok + "<body bgcolor=#00ff00>" + (request.contains("student=lin") ? "小林的钱包" : "请登录")
               + " <a href='/done?close=1'>完成</a> <a href='file:///etc/passwd'>文件</a>";
    return "500 Error\r\n\r\nbroken";
}

class WebViews : public testing::Test, public Owner {
protected:
    WebViews() {
        stage().resize({400, 600});
        stage().show("web");
        _server.listen(QHostAddress::LocalHost);
        QObject::connect(&_server, &QTcpServer::newConnection, [this] {
            QTcpSocket *socket = _server.nextPendingConnection();
            QObject::connect(socket, &QTcpSocket::readyRead, [socket] {
                // The reply states no length, so the end of the connection marks the end of the
                // body. disconnectFromHost() still sends what is buffered before it closes.
                socket->write("HTTP/1.0 " + pageFor(socket->readAll()));
                socket->disconnectFromHost();
            });
        });
    }

    [[nodiscard]] QString site() const { return "http://127.0.0.1:" + QString::number(_server.serverPort()); }

    Ref<WebView> open(const QString &address) {
        // Covers y from 100 to 600 of the stage, so the tests find (200, 50) above the view and
        // (200, 400) inside it.
        auto view = WebView::open({0, 100, 400, 500});
        // The port differs from run to run, so the server's own address is cut out. Other
        // addresses are logged whole.
        view->on(WebView::LocationChanged, this, [this](const Value &to) { _heard << to.toText().remove(site()); });
        for (const char *type : {WebView::Loaded, WebView::Failed})
            view->on(type, this, [this, type] { _heard << type; });
        view->load(address);
        return view;
    }

    // What was heard until everything came to rest.
    QStringList heard() {
        // Asks for an event as well as for no pending work, since the count alone could be zero
        // before anything has begun.
        EXPECT_TRUE(runUntil([this] { return !_heard.isEmpty() && PendingWork::count() == 0; }));
        return std::exchange(_heard, {});
    }

private:
    QTcpServer _server;
    QStringList _heard;
};

} // namespace

TEST_F(WebViews, FollowsRedirectsAndLinksAndClosesFromItsOwnEvent) {
    const auto view = open(site() + "/sign-on");
    EXPECT_THAT(heard(), ElementsAre("/sign-on", "/wallet?from=app", WebView::Loaded));
    EXPECT_TRUE(runUntil([] { return stage().grab().pixelColor(200, 400) == Qt::green; }));
    EXPECT_EQ(stage().grab().pixelColor(200, 50), Qt::white);

    // Disposes of the view inside its own event. The logging listener was registered earlier and
    // still notes the address, but no Loaded may follow.
    view->on(WebView::LocationChanged, view.get(), &WebView::dispose);
    ASSERT_TRUE(WebPages::click("完成"));
    EXPECT_THAT(heard(), ElementsAre("/done?close=1"));
    EXPECT_FALSE(WebView::topmost());
    EXPECT_EQ(stage().grab().pixelColor(200, 400), Qt::white);

    // The next page is still signed on. It is left open, which must not trouble the exit.
    open(site() + "/wallet");
    EXPECT_TRUE(WebPages::waitFor("小林的钱包"));
}

TEST_F(WebViews, MarkupReplacesAFailedPageAndItsLinkIsHeard) {
    const auto view = open(site() + "/broken?a=1");
    EXPECT_THAT(heard(), ElementsAre("/broken?a=1", WebView::Failed));
    // Here no server answers at all, whereas above one answered with status 500. Both must end in
    // Failed.
    view->load("http://127.0.0.1:1/?a=1");
    EXPECT_THAT(heard(), ElementsAre("http://127.0.0.1:1/?a=1", WebView::Failed));

    view->loadMarkup("<a href='" + view->location() + "&close=1'>网络连接失败</a>");
    EXPECT_THAT(heard(), ElementsAre(WebView::Loaded));
    ASSERT_TRUE(WebPages::click("网络连接失败"));
    EXPECT_THAT(heard(), ElementsAre("http://127.0.0.1:1/?a=1&close=1", WebView::Failed));
}

TEST_F(WebViews, NeverShowsAFile) {
    const auto view = open("file:///etc/passwd");
    EXPECT_THAT(heard(), ElementsAre(WebView::Failed));

    view->load(site() + "/wallet");
    EXPECT_THAT(heard(), ElementsAre("/wallet", WebView::Loaded));
    ASSERT_TRUE(WebPages::click("文件"));
    ASSERT_TRUE(WebPages::click("完成"));
    // The click on the file link has left no event at all. The failure belongs to "/done", which
    // the server answers with 500.
    EXPECT_THAT(heard(), ElementsAre("/done?close=1", WebView::Failed));
}

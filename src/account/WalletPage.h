// A web page of the coin account, over the whole app. It has a bar with a close button, unless its location asks for
// the whole screen, and it closes itself at a location that says so.
#pragma once

#include "platform/device/WebView.h"
#include "widgets/TopBar.h"

class WalletPage final : public Node {
public:
    explicit WalletPage(Callback<> onClosed);

    // The address may hold the token, so it is never logged or shown.
    static Ref<WalletPage> open(const QString &address, Callback<> onClosed);
    void close();

    // What replaces a page that could not be loaded: one link, which closes it.
    [[nodiscard]] static QString errorMarkup(const QString &location);

private:
    void follow(const QString &location);

    Callback<> _onClosed;
    Ref<TopBar> _bar;
    Ref<WebView> _web;
};

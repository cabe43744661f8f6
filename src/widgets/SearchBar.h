// The search header that slides down over a list screen's top bar. While it is open it takes every tap, and one below
// it closes it. It removes itself when it has closed, and when its screen leaves or is covered by another.
#pragma once

#include "widgets/BaseInput.h"

class SearchBar : public Node {
public:
    // After each edit; `searchTxt` already holds the new text.
    static constexpr auto TXT_CHANGE = "txt_change";
    // Once: when a search that is not empty is confirmed, on a tap below the bar, or on `close`.
    static constexpr auto CLOSE = "close";

    // Shared by all bars: a new one starts with it. The list screens read it, and empty it when they see fit.
    static inline QString searchTxt;

    // Slides a bar in and then starts the editing. The input layer holds it; the screen only listens. The area that
    // closes it reaches from the bar's bottom down to the screen's, or as far as `coverHeight` where a screen says so.
    static Ref<SearchBar> open(Node *screen, const QString &defaultTxt, std::optional<qreal> coverHeight = {});

    explicit SearchBar(const QString &defaultTxt);

    void close();

private:
    void coverTabBar(qreal height);
    void confirm();

    Ref<Node> _header;
    Ref<BaseInput> _searchInput;
    bool _closed = false;
};

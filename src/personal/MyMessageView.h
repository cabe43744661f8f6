// The student's messages, newest first: read one by expanding it, mark all as read, delete by a swipe or several at
// once.
#pragma once

#include "core/shell/View.h"

class RecycledList;
class TopBar;

class MyMessageView final : public View {
public:
    static constexpr auto ModName = "MyMessageView";

    explicit MyMessageView(Value param) : View(ModName, std::move(param)) {}

    void init() override;
    void entered() override;
    void destory() override;

private:
    void addList();
    void readyMessageData(qreal position);
    void onHeightChange(const Value &record);
    void openMenu();
    void enterDeleteMode();
    void goBack();

    void loadList();
    void refreshList();
    void onListBack(const Value &reply);
    void onRefreshBack(const Value &reply);
    void markAllRead();
    void onAllReadBack(const Value &reply);
    void confirmDelete(const Value::Items &records);
    void deleteMessages(const Value::Items &records);
    void onDeleteBack(const Value &reply);

    Ref<TopBar> _bar;
    Ref<Node> _menuButton;
    Ref<RecycledList> _list;
};

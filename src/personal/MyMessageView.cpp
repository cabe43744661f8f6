/*
 * Shows the stored messages or requests them, and sends every change to the service. Replies with
 * a list go through `storeList()` into `MyMessageData` and from there through `readyMessageData()`
 * into the list, so the store is filled before the rows. Rows and store share the same records, so
 * a mark or a height set through one shows in the other. Deleting does not remove rows here: it
 * reloads the list. Refusals are told by `isRefusal()`, while `errorCallback` repeats the request
 * it belongs to.
 */
#include "personal/MyMessageView.h"

#include "core/base/AccountData.h"
#include "core/base/LanguageManager.h"
#include "core/net/HttpManager.h"
#include "core/shell/AlertManager.h"
#include "core/shell/ListRefresh.h"
#include "core/shell/NavManager.h"
#include "personal/MessageMenu.h"
#include "personal/MessageRecord.h"
#include "personal/MyMessageData.h"
#include "personal/MyMessageList.h"
#include "widgets/ListEditMode.h"
#include "widgets/PopMessageManager.h"
#include "widgets/TopBar.h"

using LanguageManager::getString;

namespace {

constexpr auto kRefused = "接口报错";

// The numbers are sent to the service as "type", so they must not be renumbered.
enum Operation { List = 3, Delete = 4, MarkRead = 5, MarkAllRead = 6 };

// All four operations use the same service entry and differ in "type". Callers add their own
// fields and reply handler to the request they get back.
HttpManager::Request requestFor(Operation operation, const char *msgNo) {
    return {.url = AppConfig::PDU_ADDRESS,
            .param = Value::record({{"type", int(operation)}, {"accountID", AccountData::accountID()}}),
            .msgNo = msgNo,
            .pduId = AppConfig::GET_MY_MESSAGE_PDU,
            .waitTime = 5s};
}

// The service does not always send a `retCode` when all is well.
bool isRefusal(const Value &reply) {
    return !reply["retCode"].isNil() && reply["retCode"] != HttpManager::SUCCESS_CODE;
}

// False for a refusal, which leaves the store as it is.
bool storeList(const Value &reply) {
    const auto list = reply["jsonData"]["list"];
    // A list in the reply counts even beside a refusing code. A reply with neither a list nor a
    // refusal is stored too, after which `getListData()` has a value.
    if (!list.isList() && isRefusal(reply))
        return false;
    MyMessageData::setData(list);
    return true;
}

void collapseAll() {
    for (const auto &record : MyMessageData::getListData().value_or(Value::Items()))
        MessageRecord(record).collapse();
}

void markRead(const MessageRecord &message) {
    // The mark goes at once, before the request is sent, and no reply handler is set: reading a
    // message neither waits for the service nor locks the screen.
    message.removeNewSign();
    auto request = requestFor(MarkRead, ApiConfig::SET_ONE_MY_MESSAGE_READ_MESSAGE);
    request.param.set("messageId", message.id());
    request.needLock = false;
    request.waitTime = {};
    HttpManager::DoRequest(request);
}

} // namespace

void MyMessageView::init() {
    View::init();
    drawBackground();
    // The list has to exist before `ListEditMode`, which is given it.
    addList();
    const TopBarOptions barOptions{.onBack = {this, &MyMessageView::goBack}};
    _bar = add<TopBar>(getString("MyMessageViewTitleTxt"), barOptions);
    _menuButton = _bar->addIcon("menu", "/res/global/bt_Select.png", {this, &MyMessageView::openMenu});
    // Stays hidden until `readyMessageData()` finds rows to act on.
    _bar->setShown(_menuButton, false);
    // Only the buttons change in the delete mode: the title stays as it is.
    add<ListEditMode>(_list, EditOptions{.title = getString("MyMessageViewTitleTxt"),
                                         .boldTitle = barOptions.bold,
                                         .nothingChosen = getString("MyMessageViewDelNullMessageTxt"),
                                         .onDelete = {this, &MyMessageView::confirmDelete},
                                         .allowsRefresh = false});
    complate();
}

void MyMessageView::entered() {
    // A stored list is enough even when it is empty; only a store without a value leads to a
    // request.
    if (MyMessageData::getListData())
        readyMessageData(MyMessageData::getPos());
    else
        loadList();
}

void MyMessageView::destory() {
    // An empty list has no place worth keeping, so the stored position then stays as it was.
    if (_list && _list->count() > 0)
        MyMessageData::setPos(_list->position());
    View::destory();
}

void MyMessageView::addList() {
    _list = addAt<RecycledList>({0, TopBar::kHeight},
                                ListOptions{.size = {qorin::AppWidth, qorin::AppHeight - TopBar::kHeight},
                                            .makeRow = make<MyMessageList>,
                                            .heightOf = MyMessageList::heightOf,
                                            .leastHeight = qorin::AppHeight - TopBar::kHeight + 2,
                                            .fastRun = false,
                                            .scrollEndsTaps = ScrollEndsTaps::Never,
                                            .scrollsPerPress = true});
    _list->setEmpty({.text = getString("MyMessageViewNoMessageTxt")});
    _list->on(RecycledList::REFRESH, this, &MyMessageView::refreshList);
    _list->on(MyMessageList::HEIGHT_CHANGE, this, &MyMessageView::onHeightChange);
    // Opening the delete area closes the text. Going through `onHeightChange()` also marks a new
    // message as read, just as expanding it does.
    _list->on(RecycledList::DEL_AREA_OPEN, this, [this](const Value &record) {
        MessageRecord(record).collapse();
        onHeightChange(record);
    });
    // Deletes at once; the question in `confirmDelete()` belongs to the delete mode.
    _list->on(RecycledList::DEL_CLICK, this, [this](const Value &record) { deleteMessages({record}); });
}

void MyMessageView::readyMessageData(qreal position) {
    // The open heights live in the stored records and would otherwise outlast the screen, so the
    // rows would come back expanded.
    collapseAll();
    _list->setRecords(MyMessageData::getListData().value_or(Value::Items()), position);
    _bar->setShown(_menuButton, _list->count() > 0);
}

void MyMessageView::onHeightChange(const Value &record) {
    // `markRead()` takes the new mark away, so later taps on the same message send nothing.
    if (const MessageRecord message(record); message.isNew())
        markRead(message);
    _list->redraw();
}

// A refresh may empty the list while the button bounces, or while the menu is open: then neither acts.
void MyMessageView::openMenu() {
    if (_list->count() == 0)
        return PopMessageManager::addMessage(getString("MyMessageViewDelBtnClickNoMessageTxt"));
    _list->closeDelArea();
    // Wraps an action so that the rows are counted again when the entry is tapped, not just when
    // the menu opens.
    const auto withRows = [this](void (MyMessageView::*action)()) {
        return Callback<>(this, [this, action] {
            if (_list->count() == 0)
                return PopMessageManager::addMessage(getString("MyMessageViewDelBtnClickNoMessageTxt"));
            (this->*action)();
        });
    };
    add<MessageMenu>(withRows(&MyMessageView::markAllRead), withRows(&MyMessageView::enterDeleteMode));
}

void MyMessageView::enterDeleteMode() {
    // In the delete mode the rows hide their arrow and a tap no longer changes their height, so an
    // expanded row could not be closed there.
    collapseAll();
    _list->redraw();
    _list->setEditing(true);
}

void MyMessageView::goBack() {
    NavManager::showAfterPop();
    close();
}

// Requests.

void MyMessageView::loadList() {
    auto request = requestFor(List, ApiConfig::GET_MY_MESSAGE_MESSAGE);
    request.onReply = {this, &MyMessageView::onListBack};
    request.errorCallback = {this, &MyMessageView::loadList};
    HttpManager::DoRequest(request);
}

void MyMessageView::onListBack(const Value &reply) {
    if (!storeList(reply))
        PopMessageManager::addMessage(kRefused);
    // Runs after a refusal too and then shows what the store still holds, or an empty list.
    // Keeping the position matters after a deletion, which reloads through here.
    readyMessageData(_list->position());
}

void MyMessageView::refreshList() {
    auto request = requestFor(List, ApiConfig::GET_MY_MESSAGE_MESSAGE);
    request.onReply = {this, &MyMessageView::onRefreshBack};
    ListRefresh::send(request, *_list);
}

void MyMessageView::onRefreshBack(const Value &reply) {
    if (storeList(reply))
        readyMessageData(0);
    else
        _list->refreshFailed();
}

void MyMessageView::markAllRead() {
    auto request = requestFor(MarkAllRead, ApiConfig::SET_ALL_MY_MESSAGE_READ_MESSAGE);
    request.onReply = {this, &MyMessageView::onAllReadBack};
    request.errorCallback = {this, &MyMessageView::markAllRead};
    HttpManager::DoRequest(request);
}

// A refusal keeps the marks: taking them away would tell the student of a change that the service has not made.
void MyMessageView::onAllReadBack(const Value &reply) {
    if (isRefusal(reply))
        return PopMessageManager::addMessage(kRefused);
    for (const auto &record : _list->records())
        MessageRecord(record).removeNewSign();
    _list->redraw();
}

void MyMessageView::confirmDelete(const Value::Items &records) {
    AlertManager::ask(getString("MyMessageViewDelMessageAlertTxt"), AlertType::YesNo,
                      {this, [this, records] { deleteMessages(records); }});
}

void MyMessageView::deleteMessages(const Value::Items &records) {
    // The ids travel as one text: 12 and 15 become "12,15". `toText()` covers ids that came as
    // numbers.
    QStringList ids;
    for (const auto &record : records)
        ids.append(MessageRecord(record).id().toText());
    auto request = requestFor(Delete, ApiConfig::DEL_MY_MESSAGE_MESSAGE);
    request.param.set("delIDs", ids.join(','));
    request.onReply = {this, &MyMessageView::onDeleteBack};
    // Holds its own copy of the records, so a repeat asks for the same messages whatever is chosen
    // by then.
    request.errorCallback = {this, [this, records] { deleteMessages(records); }};
    HttpManager::DoRequest(request);
}

// Not the success toast for a refusal; the reload shows what the service still holds either way.
void MyMessageView::onDeleteBack(const Value &reply) {
    PopMessageManager::addMessage(isRefusal(reply) ? kRefused : getString("MyMessageViewDelMessageSuccess"));
    // Leaves the delete mode before the reload, and after a refusal as well.
    _list->setEditing(false);
    loadList();
}

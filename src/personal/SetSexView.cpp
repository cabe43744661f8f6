/*
 * Shows two radio rows and saves the choice through the service. A tap runs changeSex(), which
 * marks the row before the request goes out; onChangeSexBack() writes the account data only once
 * the service has accepted. _chosen links these steps, as both the request and the reply handler
 * read it.
 */
#include "personal/SetSexView.h"

#include "core/base/AccountData.h"
#include "core/base/Comm.h"
#include "core/base/LanguageManager.h"
#include "core/net/HttpManager.h"
#include "personal/ProfileUpdate.h"
#include "widgets/PopMessageManager.h"
#include "widgets/SetListBox.h"
#include "widgets/TopBar.h"

void SetSexView::init() {
    View::init();
    drawBackground();
    add<TopBar>(LanguageManager::getString("SetSexViewTitleTxt"), TopBarOptions{.onBack = {this, &SetSexView::close}});
    _male = addRow(Male, TopBar::kHeight);
    _female = addRow(Female, _male->bottom());
    // Needs both rows, since it marks one and clears the other. A stored number other than 0 shows
    // as Female.
    showChoice(Value(AccountData::Sex()).toInt() == Male ? Male : Female);
    complate();
}

Ref<SetListBox> SetSexView::addRow(Sex sex, qreal y) {
    auto row = addAt<SetListBox>({0, y}, Comm::idToSexStr(sex),
                                 SetListOptions{.topLine = sex == Female, .style = SetListStyle::Radio});
    row->on(PointerEvent::Click, this, [this, sex] { changeSex(sex); });
    return row;
}

void SetSexView::showChoice(Sex sex) {
    _chosen = sex;
    (sex == Male ? _male : _female)->setChose();
    (sex == Male ? _female : _male)->setUnChose();
}

void SetSexView::changeSex(Sex sex) {
    // A tap on the row already chosen sends nothing and leaves the screen open.
    if (sex == _chosen)
        return;
    showChoice(sex);
    doChangeSex();
}

void SetSexView::doChangeSex() {
    HttpManager::DoRequest({
        .url = AppConfig::PDU_ADDRESS,
        .param = profileUpdate("sex", int(_chosen)),
        .msgNo = ApiConfig::SET_SEX_MESSAGE,
        .pduId = AppConfig::SET_SEX_PDU,
        .waitTime = 5s,
        .onReply = {this, &SetSexView::onChangeSexBack},
        .errorCallback = {this, &SetSexView::doChangeSex},
    });
}

void SetSexView::onChangeSexBack(const Value &reply) {
    if (reply["retCode"] != HttpManager::SUCCESS_CODE)
        return PopMessageManager::addMessage("接口报错");
    // The account data holds the number as text: "0" for Male, "1" for Female.
    AccountData::setSex(QString::number(_chosen));
    close();
}

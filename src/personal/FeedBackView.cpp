/*
 * Builds a form of two text boxes, checks it on submit and sends it to the server. Data goes from
 * the boxes through `submit`, which validates, to `send`, which can repeat itself after an error.
 * A successful reply empties the boxes and leaves the screen the same way as the back button.
 */
#include "personal/FeedBackView.h"

#include "core/base/AccountData.h"
#include "core/base/LanguageManager.h"
#include "core/net/HttpManager.h"
#include "core/shell/NavManager.h"
#include "personal/InputRules.h"
#include "widgets/Form.h"
#include "widgets/PopMessageManager.h"
#include "widgets/TopBar.h"

using LanguageManager::getString;

namespace {

constexpr QRectF kContentBox{52, 290, 976, 400};
constexpr QRectF kEmailBox{52, 830, 976, 240};
constexpr qreal kTitleRise = 78;
// The text is edited over the middle of its box, as wide as the screen less 180, with 10 to spare at either side.
constexpr qreal kEditWidth = qorin::AppWidth - 180;
constexpr qreal kEditMargin = 10;
constexpr qreal kContentEditHeight = 350;
constexpr qreal kEmailEditHeight = 190;

// Both lengths of the content count UTF-16 units, as `QString` does, so spaces count too and an
// emoji usually counts as two or more.
constexpr int kShortestContent = 20;
constexpr int kLongestContent = 500;
constexpr int kLongestEmail = 50;
constexpr auto kGuestId = "-1";

} // namespace

void FeedBackView::init() {
    View::init();
    drawBackground(StyleConfig::C0);
    add<TopBar>(getString("FeedBackViewTitleTxt"), TopBarOptions{.onBack = {this, &FeedBackView::goBack}})
        ->addText(getString("FeedBackViewSubmitBtnTxt"), {this, &FeedBackView::submit});
    const auto addBox = [this](const QRectF &area, const char *titleKey, const char *placeholderKey, int maxChars,
                               qreal editHeight) {
        addTitle(titleKey, area.top() - kTitleRise);
        // The edit field is given relative to its box, not to the screen. Its height leaves 25
        // above and below in both boxes: 350 within 400, and 190 within 240.
        QRectF edit(0, 0, kEditWidth, editHeight);
        edit.moveCenter(QRectF({}, area.size()).center());
        return addAt<BaseInput>(area.topLeft(), InputOptions{.size = area.size(),
                                                             .defaultTxt = getString(placeholderKey),
                                                             .maxChars = maxChars,
                                                             .multiline = true,
                                                             .field = edit.adjusted(kEditMargin, 0, -kEditMargin, 0)});
    };
    _content = addBox(kContentBox, "FeedBackViewFeedbackInputTitle", "FeedBackViewFeedbackInputDefaultTxt",
                      kLongestContent, kContentEditHeight);
    _email = addBox(kEmailBox, "FeedBackViewEmailInputTitle", "FeedBackViewEmailInputDefaultTxt", kLongestEmail,
                    kEmailEditHeight);
    // While one box is edited, the other takes no touches.
    for (auto [edited, other] : {std::pair(_content.get(), _email.get()), std::pair(_email.get(), _content.get())}) {
        // The two handlers work as a pair: the box locked when editing starts is released only
        // when the edited one loses focus.
        edited->on(BaseInput::FOCUS_IN, this, [other] { other->setTouchable(false); });
        edited->on(BaseInput::FOCUS_OUT, this, [other] { other->setTouchable(true); });
    }
    complate();
}

void FeedBackView::addTitle(const char *key, qreal y) {
    const auto title =
        addAt<BaseText>({kContentBox.left(), y}, getString(key), BaseText::kFit, StyleConfig::F3, StyleConfig::C2);
    // Colours just the first asterisk of the title; a title without one gives -1 and keeps its
    // single colour.
    if (const int star = int(title->text().indexOf(u'*')); star >= 0)
        title->setColor(StyleConfig::C11, star, star + 1);
}

void FeedBackView::submit() {
    const auto content = _content->text();
    const auto email = _email->text();
    // Emptiness is listed before length because an empty text breaks both rules, and its own
    // message fits better. A content of 19 is too short and one of 20 passes. The email may be
    // left empty, but one that is filled in must have a valid form.
    if (Form::check({{!content.isEmpty(), "FeedBackViewNullContentsTxt", _content},
                     {content.size() >= kShortestContent, "FeedBackViewContentsNotEnoughTxt", _content},
                     {email.isEmpty() || InputRules::isEmail(email), "FeedBackViewWrongEmailTxt", _email}},
                    Form::Blame::Mark))
        send(content, email);
}

// The error callback captures both texts by value, so a repeat sends what was submitted even if
// the boxes have been edited since.
void FeedBackView::send(const QString &content, const QString &email) {
    const int id = AccountData::accountID();
    // An account ID of 0 means that there is none, and the guest ID is sent in its place.
    HttpManager::DoRequest({
        .url = AppConfig::PDU_ADDRESS,
        .param = Value::record({{"content", content}, {"email", email}, {"accountID", id != 0 ? Value(id) : kGuestId}}),
        .msgNo = ApiConfig::FEEDBACK_MESSAGE,
        .pduId = AppConfig::FEEDBACK_PDU,
        .waitTime = 5s,
        .onReply = {this, &FeedBackView::onFeedbackBack},
        .errorCallback = {this, [=, this] { send(content, email); }},
    });
}

void FeedBackView::onFeedbackBack(const Value &reply) {
    // Any other code leaves the screen open with the texts in place, so nothing has to be typed
    // again.
    if (reply["retCode"] != HttpManager::SUCCESS_CODE)
        return;
    _content->setText({});
    _email->setText({});
    PopMessageManager::addMessage(getString("FeedBackViewSubmitSuccessTxt"));
    goBack();
}

void FeedBackView::goBack() {
    // Asked for before `close`, while this screen has yet to be popped, so that the navigation bar
    // returns with the pop.
    NavManager::showAfterPop();
    close();
}

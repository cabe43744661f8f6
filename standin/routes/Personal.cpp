// The personal centre: the student's profile, head picture, messages and feedback, and the school's web pages.
#include "platform/data/Json.h"
#include "platform/media/Images.h"
#include "standin/Service.h"
#include "standin/routes/Routes.h"

#include <algorithm>

namespace standin {
namespace {

constexpr QSize kHeadSize{200, 200};

Reply updateProfile(const Request &request) {
    auto &student = request.student();
    request.integer("accountID");
    request.expect("role", 1);
    const Fields profile(Json::parse(request.text("params").toUtf8()).value_or(Value()));
    profile.expect("account", student.account);
    profile.integer("birthday");
    const auto name = profile.text("realName");
    student.sex = profile.id("sex");
    student.name = name;
    return success();
}

// The upload carries no token, only the account's name and id.
Reply storeHead(const Request &request) {
    const Fields query(Json::parse(request.query("data")).value_or(Value()));
    auto &student = known(request.school().student(query.integer("accountID")));
    query.expect("account", student.account);
    query.expect("role", 1);
    if (!request.bytes().startsWith("\x89PNG") || Images::decode(request.bytes()).size() != kHeadSize)
        refuse("the body is no PNG of 200 by 200 pixels");
    student.head = request.bytes();
    return success();
}

std::vector<Message> &messagesOf(const Request &request) {
    request.integer("accountID");
    return request.student().messages;
}

Reply countUnread(const Request &request) {
    return successData(
        {{"type", 1}, {"newMessageNum", std::ranges::count(messagesOf(request), false, &Message::isRead)}});
}

Reply listMessages(const Request &request) {
    const auto list = Value::list();
    for (const auto &message : messagesOf(request))
        list.push(Value::record({{"id", message.id},
                                 {"title", message.title},
                                 {"content", message.content},
                                 {"sendTimeL", qint64(message.sent / 1000)},
                                 {"isNew", message.isRead ? 0 : 1}}));
    return successData({{"list", list}});
}

Reply deleteMessages(const Request &request) {
    request.text("delIDs");
    const auto ids = request.ids("delIDs");
    std::erase_if(messagesOf(request), [&](const Message &message) { return std::ranges::count(ids, message.id) > 0; });
    return success();
}

Reply markRead(const Request &request) {
    const int id = request.integer("messageId");
    for (auto &message : messagesOf(request))
        message.isRead |= message.id == id;
    return success();
}

Reply markAllRead(const Request &request) {
    for (auto &message : messagesOf(request))
        message.isRead = true;
    return success();
}

Reply takeFeedback(const Request &request) {
    const auto *student = request.studentOrGuest();
    request.expect("accountID", student ? Value(student->id) : Value("-1"));
    request.text("content");
    request.text("email");
    return success();
}

Service::Route page(const QString &title, const QString &body) {
    const auto html = QString(R"(<!doctype html><html lang="zh-CN"><meta charset="utf-8"><title>%1</title>
<meta name="viewport" content="width=device-width, initial-scale=1">
<body style="font: 17px/1.8 sans-serif; color: #333; max-width: 30em; margin: 2em auto; padding: 0 1em">
<h2 style="color: #167efb">%1</h2>%2</body></html>)")
                          .arg(title, body);
    return [html](const Request &) { return Reply::html(html); };
}

constexpr auto kQuestionnaire = R"(<form action="/web/questionnaire/thanks">
<p>你最常用哪个功能？<br><select name="use"><option>直播课<option>点播课<option>课程回顾</select></p>
<p>老师的讲解听得懂吗？<br><select name="clear"><option>都能听懂<option>大部分能听懂<option>有些吃力</select></p>
<p>你还想上什么课？<br><input name="wish"></p><button>提交</button></form>)";

} // namespace

void addPersonalRoutes(Service &service) {
    service.pdu({"2400", "type", 4}, updateProfile);
    service.upload("/svc/protraitImageServlet", storeHead);
    service.pdu("1020", countUnread);
    service.pdu({"2500", "type", 3}, listMessages);
    service.pdu({"2500", "type", 4}, deleteMessages);
    service.pdu({"2500", "type", 5}, markRead);
    service.pdu({"2500", "type", 6}, markAllRead);
    service.pdu("2010", takeFeedback);
    service.get("/web/questionnaire", page("学习体验问卷", kQuestionnaire));
    service.get("/web/questionnaire/thanks", page("提交成功", "<p>谢谢你的参与！</p>"));
    service.get("/web/download",
                page("下载澜栖学堂", "<p>先做题、再听讲，名师直播随时学。请在手机的应用商店中搜索“澜栖学堂”。</p>"));
}

} // namespace standin

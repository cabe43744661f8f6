// What the app's core asks for itself: hint flags, head and answer pictures, and the link's login and heartbeat.
#include "platform/data/Json.h"
#include "standin/Service.h"
#include "standin/routes/Routes.h"
#include "standin/school/Pictures.h"

namespace standin {
namespace {

Reply storeHintFlags(const Request &request) {
    auto &student = request.student();
    request.integer("accountID");
    request.expect("account", student.account);
    const auto guide = request.text("guide");
    if (guide.contains('{') || !Json::parse(QByteArray::fromPercentEncoding(guide.toUtf8())))
        refuse("field \"guide\" is not percent-encoded JSON");
    student.guide = guide;
    return success();
}

// The body is empty for someone who has no picture.
Reply headOf(School &school, const QString &account) {
    auto *person = school.person(account);
    return person ? Reply::bytes(headPicture(*person), "image/png") : Reply();
}

Reply downloadHead(const Request &request) {
    request.studentOrGuest();
    request.id("another_role");
    request.text("account");
    request.expect("role", 1);
    return headOf(request.school(), request.text("another_user"));
}

Reply downloadSharedHead(const Request &request) {
    request.query("role");
    request.query("sex");
    return headOf(request.school(), request.query("account"));
}

Reply downloadAnswerPicture(const Request &request) {
    const auto name = request.fileName();
    const auto picture =
        name == sample::answerPhoto ? answerSheetPicture() : request.school().answerPictures.value(name);
    return picture.isEmpty() ? Reply::error(404) : Reply::bytes(picture, "image/jpeg");
}

void logIn(const Frame &frame) {
    const int accountId = frame.integer(0);
    const auto *session = frame.school().session(frame.text(1));
    if (!session || session->isExpired || session->accountId != accountId)
        return frame.closeConnection();
    frame.logIn(known(frame.school().student(accountId)));
    frame.reply(1030, Value::list({"1"}));
}

} // namespace

void addCoreRoutes(Service &service) {
    service.pdu("2700", storeHintFlags);
    service.post("/rest/common/downloadHeadImage", downloadHead);
    service.get("/share/rest/common/downloadHeadImage2", downloadSharedHead);
    service.get("/zizezo_rs/answerImage/", downloadAnswerPicture);
    service.link().on(1030, logIn);
    service.link().on(1000, [](const Frame &frame) { frame.reply(5001); });
}

} // namespace standin

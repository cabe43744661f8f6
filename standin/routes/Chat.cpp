#include "standin/routes/Chat.h"

#include "platform/data/Amf3.h"
#include "platform/data/Json.h"
#include "platform/media/Images.h"
#include "standin/Service.h"
#include "standin/classroom/Classroom.h"
#include "standin/routes/Routes.h"

namespace standin {
namespace {

const QString kFolder = "zizezo_rs/imImage/";

struct ChatPictures {
    QHash<QString, QByteArray> byName;
};

Classroom &roomOf(Service &service, const Student &student, int lessonId) {
    if (!student.bookings.contains(lessonId))
        refuse("the student has not booked that lesson");
    return classroomOf(service, lessonId);
}

void receiveText(const Frame &frame) {
    const auto &student = frame.student();
    frame.text(0);
    frame.text(1);
    frame.expect(2, "2");
    auto &room = roomOf(frame.service(), student, frame.id(0));
    const Fields message(Amf3::decode(frame.value(3).toBytes()).value_or(Value()));
    message.number("timeId");
    message.expect("duration", 0);
    const auto text = message.value("msgContent").toBytes();
    if (text.isEmpty())
        refuse("the message has no bytes");
    if (!student.isMuted)
        room.say(student, QString::fromUtf8(text));
}

Reply receivePicture(const Request &request) {
    const Fields subject(Json::parse(request.query("data")).value_or(Value()));
    subject.expect(0, 1210);
    subject.integer(3);
    const auto &student = known(request.school().student(subject.integer(2)));
    auto &room = roomOf(request.service(), student, subject.integer(1));
    if (!request.bytes().startsWith("\xFF\xD8") || Images::decode(request.bytes()).isNull())
        refuse("the body is no JPEG");
    if (student.isMuted)
        return failure("你已被禁言");
    const auto path = storeChatPicture(request.service(), request.bytes());
    room.show(student, path);
    return success({{"message", path}});
}

Reply downloadPicture(const Request &request) {
    const auto picture = request.service().state<ChatPictures>().byName.value(request.fileName());
    return picture.isEmpty() ? Reply::error(404) : Reply::bytes(picture, "image/jpeg");
}

} // namespace

QString storeChatPicture(Service &service, const QByteArray &jpeg) {
    auto &pictures = service.state<ChatPictures>().byName;
    const auto name = QString("%1.jpg").arg(pictures.size() + 1);
    pictures[name] = jpeg;
    return kFolder + name;
}

void addChatRoutes(Service &service) {
    service.link().on(1206, receiveText);
    service.upload("/svc/imageMessageServlet", receivePicture);
    service.any('/' + kFolder, downloadPicture); // a path without ".jpg" is asked for with a POST
}

} // namespace standin

#include "standin/routes/Chat.h"

#include "platform/data/Amf3.h"
#include "platform/data/Json.h"
#include "platform/media/Images.h"
#include "standin/Service.h"
#include "standin/routes/Routes.h"

namespace standin {
namespace {

const QString kFolder = "zizezo_rs/imImage/";

enum MessageType { kText = 2, kPicture };

struct ChatPictures {
    QHash<QString, QByteArray> byName;
};

void relay(Service &service, int lessonId, const Person &sender, MessageType type, const Value &contents) {
    const int role = service.school().teacher(sender.id) ? 0 : 1;
    const auto message =
        Value::list({lessonId, sender.id, 1, int(type), contents, sender.name, sender.account, role, sender.sex});
    for (const auto &student : service.school().students) {
        if (student.id != sender.id && student.bookings.contains(lessonId))
            service.link().send(student.id, 5304, message);
    }
}

int lessonOf(const Student &student, int lessonId) {
    if (!student.bookings.contains(lessonId))
        refuse("the student has not booked that lesson");
    return lessonId;
}

void receiveText(const Frame &frame) {
    const auto &student = frame.student();
    frame.text(0);
    frame.text(1);
    frame.expect(2, "2");
    const int lessonId = lessonOf(student, frame.id(0));
    const Fields message(Amf3::decode(frame.value(3).toBytes()).value_or(Value()));
    message.number("timeId");
    message.expect("duration", 0);
    const auto text = message.value("msgContent").toBytes();
    if (text.isEmpty())
        refuse("the message has no bytes");
    if (!student.isMuted)
        sayInClass(frame.service(), lessonId, student, QString::fromUtf8(text));
}

Reply receivePicture(const Request &request) {
    const Fields subject(Json::parse(request.query("data")).value_or(Value()));
    subject.expect(0, 1210);
    subject.integer(3);
    const auto &student = known(request.school().student(subject.integer(2)));
    const int lessonId = lessonOf(student, subject.integer(1));
    if (!request.bytes().startsWith("\xFF\xD8") || Images::decode(request.bytes()).isNull())
        refuse("the body is no JPEG");
    if (student.isMuted)
        return failure("你已被禁言");
    return success({{"message", showInClass(request.service(), lessonId, student, request.bytes())}});
}

Reply downloadPicture(const Request &request) {
    const auto picture = request.service().state<ChatPictures>().byName.value(request.fileName());
    return picture.isEmpty() ? Reply::error(404) : Reply::bytes(picture, "image/jpeg");
}

} // namespace

void sayInClass(Service &service, int lessonId, const Person &sender, const QString &text) {
    const auto message =
        Value::record({{"timeId", Clock::wallMs()}, {"duration", 0}, {"msgContent", Value::bytes(text.toUtf8())}});
    relay(service, lessonId, sender, kText, Value::bytes(Amf3::encode(message)));
}

QString showInClass(Service &service, int lessonId, const Person &sender, const QByteArray &jpeg) {
    auto &pictures = service.state<ChatPictures>().byName;
    const auto name = QString("%1_%2.jpg").arg(lessonId).arg(pictures.size() + 1);
    pictures[name] = jpeg;
    relay(service, lessonId, sender, kPicture, kFolder + name);
    return kFolder + name;
}

void addChatRoutes(Service &service) {
    service.link().on(1206, receiveText);
    service.upload("/svc/imageMessageServlet", receivePicture);
    service.get('/' + kFolder, downloadPicture);
}

} // namespace standin

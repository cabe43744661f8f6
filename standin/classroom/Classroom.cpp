/*
 * Holds the state of a live lesson and turns each act of the teacher into messages on the
 * service's link. An act changes the state first and then sends: to everyone present, to everyone
 * but the sender, or to a single account. Strokes are also kept by page, so that lessonInfo() can
 * give the current board to someone who joins late. Who is present and who has the word decide
 * whether the teacher's stream runs, so each method that changes either one calls updateVoice().
 */
#include "standin/classroom/Classroom.h"

#include "platform/data/Amf3.h"
#include "platform/data/Json.h"
#include "standin/Service.h"
#include "standin/classroom/Handwriting.h"

namespace standin {
namespace {

constexpr int kRightsPdu = 5050;
constexpr int kActionPdu = 5304;
constexpr int kLessonStatePdu = 5311;
constexpr int kTextAction = 2;
constexpr int kPictureAction = 3;
constexpr int kBoardAction = 8;

Value seatOf(const Person &person, bool isPresent) {
    return Value::record(
        {{"active", isPresent}, {"account", person.account}, {"realName", person.name}, {"sex", person.sex}});
}

} // namespace

// The classroom is built at the first call for a lesson, and later calls return the same one. It
// lives in a std::map, so the reference stays valid when other classrooms are added.
Classroom &classroomOf(Service &service, int lessonId) {
    auto &lesson = known(service.school().lesson(lessonId));
    return service.state<Classrooms>().try_emplace(lessonId, service, lesson).first->second;
}

Teacher &Classroom::teacher() const {
    return _service.school().teacherOf(_lesson);
}

const std::vector<Person> &Classroom::classmates() {
    static const std::vector<Person> people{
        {.id = 59001, .account = "zihan", .name = "张子涵", .sex = 1},
        {.id = 59002, .account = "haoran", .name = "刘浩然", .sex = 0},
        {.id = 59003, .account = "yinuo", .name = "王一诺", .sex = 1},
        {.id = 59004, .account = "yuxuan", .name = "赵宇轩", .sex = 0},
        {.id = 59005, .account = "xinyi", .name = "周欣怡", .sex = 1},
        {.id = 59006, .account = "junjie", .name = "吴俊杰", .sex = 0},
        {.id = 59007, .account = "siqi", .name = "郑思琪", .sex = 1},
    };
    return people;
}

// Hands raised on the old page are dropped, but its strokes stay in _histories. The message starts
// like the answer of lessonInfo(): "1", then the page.
void Classroom::turnTo(int page) {
    _page = page;
    raisedHands.clear();
    broadcast(kLessonStatePdu, Value::list({"1", page}));
}

// The stroke is filed under the current page and sent with that page's number, so turnTo() has to
// come first.
void Classroom::draw(const Value &command) {
    const auto json = Json::write(command);
    _histories[_page].push_back(Value::record({{"type", kBoardAction}, {"data", Value::bytes(json)}}));
    sendAction(teacher(), kBoardAction, Value::bytes(json));
}

// draw() sends the clear command to the students but also files it in the history. Erasing
// afterwards removes it along with the old strokes, so a latecomer gets an empty board. In the
// reverse order the command would stay behind.
void Classroom::wipeBoard() {
    draw(clearCommand());
    _histories.erase(_page);
}

void Classroom::say(const Person &speaker, const QString &text) {
    const auto message =
        Value::record({{"timeId", Clock::wallMs()}, {"duration", 0}, {"msgContent", Value::bytes(text.toUtf8())}});
    sendAction(speaker, kTextAction, Value::bytes(Amf3::encode(message)));
}

void Classroom::show(const Person &speaker, const QString &picturePath) {
    sendAction(speaker, kPictureAction, picturePath);
}

// Emptied before the question goes out, so that answers to the previous vote do not count in this
// one.
void Classroom::askVote() {
    votes.clear();
    broadcast(kLessonStatePdu, Value::list({"2", _page, "0"}));
}

void Classroom::mute(int accountId, bool isMuted) {
    known(_service.school().student(accountId)).isMuted = isMuted;
    sendRight(accountId, isMuted ? "msgStatus=1" : "msgStatus=0");
}

// The previous speaker loses the microphone before the next one gets it. updateVoice() runs before
// "micStatus=3" because it ends the teacher's stream, which must be free by the time the student
// is told to publish.
void Classroom::giveWord(int accountId) {
    if (_speaker && _speaker != accountId)
        sendRight(*_speaker, "micStatus=2");
    _speaker = accountId;
    raisedHands.erase(accountId);
    updateVoice();
    sendRight(accountId, "micStatus=3");
}

// Does no more than bring the voice up to date when nobody has the word, so it may be called at
// any time.
void Classroom::takeWordBack() {
    if (const auto speaker = std::exchange(_speaker, std::nullopt))
        sendRight(*speaker, "micStatus=2");
    updateVoice();
}

void Classroom::admit(int accountId) {
    _present.insert(accountId);
    updateVoice();
}

// Gives up the student's seat, raised hand and word without a message. If the student was
// speaking, the teacher's stream can start again, provided someone else is still present.
void Classroom::release(int accountId) {
    _present.erase(accountId);
    raisedHands.erase(accountId);
    if (_speaker == accountId)
        _speaker.reset();
    updateVoice();
}

Value Classroom::lessonInfo() const {
    const auto history = _histories.find(_page);
    return Value::list(
        {"1", _page, Value::collection(history == _histories.end() ? Value::list() : Value::listOf(history->second))});
}

// Students who booked the lesson are listed even while they are away, with "active" false. The
// invented classmates always count as present.
Value Classroom::memberList() const {
    const auto students = Value::list();
    for (const auto &student : _service.school().students) {
        if (student.bookings.contains(_lesson.id))
            students.push(seatOf(student, _present.contains(student.id)));
    }
    for (const auto &classmate : classmates())
        students.push(seatOf(classmate, true));
    const auto person = Value::record({{"account", teacher().account}, {"realName", teacher().name}});
    return Value::list(
        {Value::record({{"active", true}, {"teacher", person}, {"sex", teacher().sex}}), Value::collection(students)});
}

void Classroom::broadcast(int pdu, const Value &data) {
    for (const int accountId : _present)
        _service.link().send(accountId, pdu, data);
}

// The sender does not hear of it: the app shows its own messages by itself.
void Classroom::sendAction(const Person &sender, int type, const Value &content) {
    const int role = sender.id == teacher().id ? 0 : 1;
    const auto action =
        Value::list({_lesson.id, sender.id, _page, type, content, sender.name, sender.account, role, sender.sex});
    for (const int accountId : _present) {
        if (accountId != sender.id)
            _service.link().send(accountId, kActionPdu, action);
    }
}

void Classroom::sendRight(int accountId, const QString &right) {
    _service.link().send(accountId, kRightsPdu, Value::list({right}));
}

// The teacher's stream runs only while somebody is present, no student has the word and a media
// server is set. A running stream is left alone, so repeated calls do not restart the melody. The
// room number is appended directly to the server's address, which therefore has to end where the
// number belongs.
void Classroom::updateVoice() {
    const auto room = QString::number(_lesson.id);
    if (_present.empty() || _speaker || _service.mediaServer().isEmpty())
        _voice.reset();
    else if (!_voice)
        _voice.emplace(_service.mediaServer() + room, "r_" + room);
}

} // namespace standin

// The catalogue: the timetable, the lists of on-demand lessons, the adverts, and the partner's site.
#include "standin/routes/Lessons.h"

#include "platform/data/Crypto.h"
#include "platform/data/Json.h"
#include "standin/Service.h"
#include "standin/routes/Routes.h"
#include "standin/school/Posters.h"
#include "standin/school/Records.h"

#include <ranges>

namespace standin {
namespace {

enum Order { Newest = 0, Hottest = 1, OfOneTeacher = 3 };
enum PayType { Any = 0, Free = 1, Paid = 2 };

const QString kPosterFolder = "/zizezo_rs/advert/";

Reply timetable(const Request &request) {
    for (const auto &[key, value] :
         Members{{"role", 1}, {"gradeID", -1}, {"subjectID", -2}, {"knowledgeID", -1}, {"startID", 0}})
        request.expect(key, value);
    const auto *student = request.studentOrGuest();
    request.expect("accountID", student ? student->id : -1);
    if (student)
        request.expect("studentID", student->studentId);
    else if (request.has("studentID"))
        refuse("a guest has no \"studentID\"");

    const int limit = request.integer("limit");
    const auto list = Value::list();
    for (const auto &lesson : request.school().lessons) {
        if (!lesson.hasEnded() && list.size() < limit)
            list.push(lessonRecord(request.school(), lesson));
    }
    return successData({{"list", list}});
}

// What a request for on-demand lessons asks for. Only the search text is always there.
class DemandQuery {
public:
    explicit DemandQuery(const Request &request)
        : _search(request.text("searchStr")), _grades(idsOf(request, "gradeId")),
          _subjects(idsOf(request, "subjectId")),
          _account(request.has("account") ? request.text("account") : QString()),
          _payType(request.has("lessonType") ? request.integer("lessonType") : Any) {
        if (_payType < Any || _payType > Paid)
            refuse("field \"lessonType\" is no pay type");
    }

    [[nodiscard]] bool finds(const DemandLesson &lesson, const Teacher &teacher) const {
        return lesson.isPublic && allows(_grades, lesson.gradeId) && allows(_subjects, lesson.subjectId)
               && (_account.isEmpty() || _account == teacher.account)
               && (_payType == Any || (_payType == Paid) == (lesson.price > 0))
               && (lesson.name.contains(_search) || teacher.name.contains(_search)
                   || teacher.memberId.contains(_search));
    }

private:
    static std::vector<int> idsOf(const Request &request, const QString &key) {
        return request.has(key) && !request.text(key).isEmpty() ? request.ids(key) : std::vector<int>();
    }
    static bool allows(const std::vector<int> &ids, int id) { return ids.empty() || std::ranges::count(ids, id) > 0; }

    QString _search;
    std::vector<int> _grades;
    std::vector<int> _subjects;
    QString _account;
    int _payType;
};

Reply demandLessons(const Request &request) {
    const auto *student = request.studentOrGuest();
    const DemandQuery query(request);
    const int start = request.integer("startIndex");
    const int count = request.integer("endIndex"); // despite its name
    const int order = request.integer("orderKey");
    if (start < 0 || count < 0 || (order != Newest && order != Hottest && order != OfOneTeacher))
        refuse("it asks for a page or an order that does not exist");

    auto &school = request.school();
    std::vector<const DemandLesson *> found;
    for (const auto &lesson : school.demandLessons) {
        if (query.finds(lesson, school.teacherOf(lesson)))
            found.push_back(&lesson);
    }
    std::ranges::stable_sort(found, std::greater(), [order](const DemandLesson *lesson) {
        return order == Hottest ? double(lesson->plays) : lesson->published;
    });
    const auto list = Value::list();
    for (const auto *lesson : found | std::views::drop(start) | std::views::take(count))
        list.push(demandRecord(school, *lesson, student));
    return success({{"list", list}});
}

Reply newestAdverts(const Request &request) {
    request.studentOrGuest();
    request.expect("adType", 1);
    const auto &adverts = request.service().state<Adverts>();
    if (request.integer("adVerId") == adverts.version)
        return success({{"updated", 0}});
    const auto record = Json::write(Value::record({{"verId", adverts.version}, {"data", adverts.entries}}));
    return success({{"updated", 1}, {"result", Value::record({{"ad_data", QString(record.toPercentEncoding())}})}});
}

Reply downloadPoster(const Request &request) {
    const auto picture = poster(request.school(), request.fileName().section('.', 0, 0).toInt());
    return picture.isEmpty() ? Reply::error(404) : Reply::bytes(picture, "image/jpeg");
}

Reply page(const QString &title, const QString &text) {
    return Reply::html(QString("<!doctype html><meta charset=utf-8><link rel=icon href=data:,><title>%1</title>"
                               "<body style='font-family:sans-serif;text-align:center;padding:15vh 2em'>"
                               "<h1 style=color:#167efb>%1</h1><p>%2</p>")
                           .arg(title, text.toHtmlEscaped()));
}

Reply partnerConfiguration(const Request &request) {
    const auto site = request.service().url("/partner/resources");
    return Reply::xml("<config><resources><url>" + site + "</url></resources></config>");
}

Reply partnerSignOn(const Request &request) {
    request.query("from");
    if (!request.hasQuery("account"))
        return page("栎川名师资源", "欢迎光临！登录后可以同步学习记录。");
    const auto account = request.query("account");
    const auto signedText = account + request.query("account_id") + request.query("time") + sample::partnerSecret;
    if (request.query("sign") != Crypto::md5Hex(signedText.toUtf8()))
        return Reply::error(403);
    return page("栎川名师资源", account + "，欢迎回来！");
}

} // namespace

Adverts::Adverts(Service &service) {
    for (const auto &link : {service.url("/web/liveWeek"), service.url("/partner/signOn"), QString()}) {
        const int id = entries.size() + 1;
        const auto url = service.url(kPosterFolder + QString::number(id) + ".jpg");
        entries.push(Value::record({{"id", id}, {"url", url}, {"link", link}}));
    }
}

void addLessonRoutes(Service &service) {
    service.pdu({"1003", "searchType", 2}, timetable);
    service.post("/svc/rest/lesson/list", demandLessons);

    service.post("/svc/rest/advert/newestAdvert", newestAdverts);
    service.any(kPosterFolder, downloadPoster);
    service.get("/web/liveWeek",
                [](const Request &) { return page("名师直播周", "每天都有免费的直播课，在课程表里预约就能参加。"); });

    service.get("/svc/download/zeduroDizev/config.xml", partnerConfiguration);
    service.get("/partner/signOn", partnerSignOn);
    service.get("/partner/resources",
                [](const Request &) { return page("栎川名师资源", "从小学到高中，各科名师的精讲都在这里。"); });
}

} // namespace standin

// A student's viewing history and collection, and the search of the partner's platform.
#include "standin/routes/Routes.h"

#include "standin/Service.h"
#include "standin/school/Records.h"

#include <ranges>

namespace standin {

namespace {

constexpr int kPartnerLessons = 20;

struct Page {
    QString search;
    int start = 0;
    int size = 0;
};

// Lessons that students have taken out of their history, as (student, lesson). They still own them.
struct HiddenHistory {
    std::set<std::pair<int, int>> entries;
};

// The lessons of one page; `addOwnFields` completes each record.
Value listPage(const Request &request, const std::vector<Acquisition> &all, const Page &page,
               const std::function<void(const Value &record, const Acquisition &entry)> &addOwnFields) {
    if (page.start < 0 || page.size <= 0)
        refuse("it asks for a page that does not exist");
    auto &school = request.school();
    const auto matches = [&](const Acquisition &entry) {
        const auto &lesson = known(school.demandLesson(entry.lessonId));
        return lesson.name.contains(page.search) || school.teacherOf(lesson).name.contains(page.search);
    };
    auto list = Value::list();
    for (const auto &entry :
         all | std::views::filter(matches) | std::views::drop(page.start) | std::views::take(page.size)) {
        const auto &lesson = known(school.demandLesson(entry.lessonId));
        const auto record = demandRecord(school, lesson, &request.student());
        record.set("teacherAccountnId", lesson.teacherId);
        record.set("pictureName", QString("%1.jpg").arg(lesson.subjectId));
        addOwnFields(record, entry);
        list.push(record);
    }
    return list;
}

Reply history(const Request &request) {
    const auto &student = request.student();
    request.expect("accountID", student.id);
    request.expect("studentAccountId", student.id);
    const Page page{request.text("keyWords"), request.integer("startIndex"), request.integer("pageSize")};

    const auto &hidden = request.service().state<HiddenHistory>().entries;
    auto shown = student.purchases;
    std::erase_if(shown, [&](const Acquisition &entry) { return hidden.contains({student.id, entry.lessonId}); });
    const auto list = listPage(request, shown, page, [](const Value &record, const Acquisition &entry) {
        record.set("payDate", dateTimeText(entry.time));
    });
    return successData({{"demandLesson", list}});
}

Reply removeFromHistory(const Request &request) {
    const auto &student = request.student();
    request.expect("accountID", student.id);
    request.expect("accountId", student.id);
    request.text("lessonId");
    for (const int lessonId : request.ids("lessonId"))
        request.service().state<HiddenHistory>().entries.emplace(student.id, lessonId);
    return success();
}

Reply collection(const Request &request) {
    const auto &student = request.student();
    request.expect("accountID", student.id);
    request.expect("studentId", student.id);
    const Page page{request.text("searchStr"), request.integer("startIndex"), request.integer("endIndex")};
    const auto list = listPage(request, student.collection, page, [](const Value &record, const Acquisition &entry) {
        record.set("createTime", qint64(entry.time / 1000));
        record.remove("member_id");
    });
    return success({{"list", list}});
}

Reply removeFromCollection(const Request &request) {
    auto &student = request.student();
    request.expect("studentId", student.id);
    request.expect("accountId", student.id);
    const auto ids = request.ids("lessonIds");
    std::erase_if(student.collection,
                  [&](const Acquisition &entry) { return std::ranges::count(ids, entry.lessonId) > 0; });
    return success();
}

// The partner offers some of the school's lessons as its own.
Reply partnerSearch(const Request &request) {
    request.query("page_size");
    auto &school = request.school();
    const auto data = Value::list();
    for (const auto &lesson : school.demandLessons | std::views::take(kPartnerLessons)) {
        data.push(Value::record({{"name", "名师微课：" + lesson.name},
                                 {"create_user", school.teacherOf(lesson).name},
                                 {"price", lesson.price},
                                 {"play_count", lesson.plays}}));
    }
    return Value::record({{"data", data}});
}

} // namespace

void addDemandListRoutes(Service &service) {
    service.pdu("2204", history);
    service.post("/svc/rest/demand_record/remove", removeFromHistory);
    service.post("/svc/rest/collection/list", collection);
    service.post("/svc/rest/collection/remove", removeFromCollection);
    service.post("/api/search/search", partnerSearch);
}

} // namespace standin

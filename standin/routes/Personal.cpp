// The personal centre: the student's profile.
#include "platform/data/Json.h"
#include "standin/Service.h"
#include "standin/routes/Routes.h"

namespace standin {
namespace {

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

} // namespace

void addPersonalRoutes(Service &service) {
    service.pdu({"2400", "type", 4}, updateProfile);
}

} // namespace standin

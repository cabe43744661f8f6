// The way into the app: version files, the login with its sign-on page and first lists, registration, and the recovery
// and change of the login password.
#include "platform/data/Crypto.h"
#include "platform/data/Json.h"
#include "platform/events/Clock.h"
#include "standin/Service.h"
#include "standin/routes/Routes.h"
#include "standin/school/Records.h"

namespace standin {
namespace {

constexpr int kStudentRole = 1;
constexpr int kTeacherRole = 2;
constexpr int kCodeDigits = 4;
constexpr double kCodeLife = 10 * kMinute;

const QString kAccountPath = "/svc/account";
const QString kDownloads = "/svc/download/zeduroDizev/";

constexpr auto kRules =
    "<p><b>一、服务内容</b></p>\r\n"
    "<p>欢迎来到澜栖学堂。我们为中小学生提供直播课、点播课、随堂练习和课后回放。注册即表示你已阅读并同意本协议；"
    "未满十八周岁的同学，请和家长一起阅读。</p>\r\n"
    "<p><b>二、账号与安全</b></p>\r\n"
    "<p>账号仅限本人使用，请勿转借。请妥善保管登录密码、支付密码和短信验证码，"
    "老师和客服在任何时候都不会向你索要它们。</p>\r\n"
    "<p><b>三、课堂约定</b></p>\r\n"
    "<p>请按时进入课堂，尊重老师和同学，不发布与学习无关或不文明的内容。如果不能上课，请提前取消预约，"
    "把座位留给其他同学。</p>\r\n"
    "<p><b>四、付费课程</b></p>\r\n"
    "<p>课程的价格以详情页为准，费用从账户余额中扣除。充值和购买之前，请先征得家长的同意。</p>\r\n"
    "<p><b>五、个人信息</b></p>\r\n"
    "<p>我们只收集提供服务所必需的信息，如手机号码、作答内容和学习记录。未经你和家长同意，"
    "不会把它们提供给他人。</p>\r\n"
    "<p><b>六、知识产权</b></p>\r\n"
    "<p>课程、试卷和讲解的著作权属于老师和澜栖学堂，仅供个人学习使用，请勿录制或传播。</p>\r\n"
    "<p><b>七、联系我们</b></p>\r\n"
    "<p>对本协议有任何疑问，可以通过“意见反馈”或客服电话告诉我们。</p>";

Reply versionFile(const Request &request, const QString &downloadPath) {
    return Reply::xml(QString("<update>\n"
                              "  <versionNumber>%1</versionNumber>\n"
                              "  <description>%2</description>\n"
                              "  <downloadURL>%3</downloadURL>\n"
                              "</update>\n")
                          .arg(request.school().appVersion,
                               "1. 课堂语音更清晰<br/>2. 课程列表加载更快<br/>3. 修复了一些问题",
                               request.service().url(downloadPath)));
}

// Login.

Value accountInfo(const Person &person, const Student *student) {
    auto info = Value::record({{"accountId", person.id},
                               {"account", person.account},
                               {"roleType", student ? kStudentRole : kTeacherRole},
                               {"realName", person.name},
                               {"sex", person.sex},
                               {"member_id", person.memberId},
                               {"provinceId", person.provinceId},
                               {"cityId", person.cityId}});
    if (student) {
        info.set("studentId", student->studentId);
        info.set("gradeId", student->gradeId);
        info.set("districtId", student->districtId);
        info.set("longBirthday", student->birthday);
        info.set("schoolId", 0);
    }
    return info;
}

Reply logIn(const Request &request) {
    auto &school = request.school();
    const auto &service = request.service();
    request.expect("loginSign", "needUpgrade");
    request.text("localTime");
    if (request.has("from") && !QStringList{"lx_stu_m_ios", "lx_stu_m_and"}.contains(request.text("from")))
        refuse("field \"from\" names no known app");
    const auto password = request.text("password");
    const auto *person = school.person(request.text("account"));
    if (!person || person->password != password)
        return Value::record({{"accountId", 0}, {"message", "账号或密码错误"}});

    const auto *student = school.student(person->id);
    return Value::record({
        {"accountId", person->id},
        {"message", Json::text(Value::record({{"token", school.signIn(person->id)}}))},
        {"accountInfo", Json::text(accountInfo(*person, student))},
        {"setSecurityCoded", student && !student->payPassword.isEmpty()},
        {"phone", student ? student->phone : QString()},
        {"guide", student ? student->guide : QString()},
        {"protriatUrl", service.url("/rest/common/downloadHeadImage")},
        {"getPaperUrl", service.url("/rest/flash_examine/get_paper_info")},
        {"getPhoneSwfUrl", service.url("/rest/flash_examine/get_mobile_flash")},
        {"getSwfUrl", service.url("/rest/flash_examine/get_paper_flash")},
        {"fsUrl", service.mediaServer()},
        {"loginUrlForMobile", school.hasSignOnPage ? service.url("/web/signOn") : QString()},
        {"rechargeUrl", service.url("/pay/recharge")},
        {"setCashPasswordUrl", service.url("/pay/cashOut")},
        {"seachBalanceInfoUrl", service.url("/pay/balance")},
        {"updatePaymentInfoUrl", service.url("/pay/payment")},
        {"getKeyUrl", service.url("/pay/key")},
    });
}

Reply signOn(const Request &request) {
    const auto claim = request.query("account") + request.query("account_id") + request.query("time");
    request.query("n");
    if (request.query("sign") != Crypto::md5Hex((claim + sample::signOnSecret).toUtf8()))
        refuse("the signature is wrong");
    return Reply::redirect(request.service().url("/web/signedOn"));
}

// All grades share the subjects, so none is filed under one grade.
Reply configuration(const Request &request) {
    request.expect("seqNum", 1);
    const auto grades = Value::list();
    for (const auto &grade : request.school().grades) {
        const auto taught = Value::list();
        for (const int id : grade.subjectIds)
            taught.push(Value::record({{"ID", id}}));
        grades.push(Value::record({{"ID", grade.id}, {"name", grade.name}, {"subjects", taught}}));
    }
    const auto subjects = Value::list();
    for (const auto &subject : request.school().subjects)
        subjects.push(Value::record({{"id", subject.id}, {"name", subject.name}, {"gradeId", 0}}));
    return success({{"message", Json::text(Value::record({{"grades", grades}, {"subjects", subjects}}))}});
}

Reply followedTeachers(const Request &request) {
    request.integer("accountID");
    const auto list = Value::list();
    for (const int id : request.student().follows)
        list.push(teacherRecord(request.school(), known(request.school().teacher(id))));
    return successData({{"list", list}});
}

Reply bookedLessons(const Request &request) {
    request.integer("accountID");
    const auto list = Value::list();
    for (const int id : request.student().bookings)
        list.push(Value::record({{"lessonId", id}}));
    return successData({{"list", list}});
}

// Registration and passwords.

// When each phone was sent the code that it has not used yet.
struct OpenCodes {
    QHash<QString, double> sent;
};

enum CodeVerdict { Right = 0, Wrong = 11, Expired = 12, NeverSent = 13 };

CodeVerdict redeem(Service &service, const QString &phone, const QString &code) {
    auto &sent = service.state<OpenCodes>().sent;
    if (!sent.contains(phone))
        return NeverSent;
    if (Clock::wallMs() - sent[phone] > kCodeLife)
        return Expired;
    if (code != service.smsCode(phone))
        return Wrong;
    sent.remove(phone);
    return Right;
}

bool isBound(const School &school, const QString &phone) {
    return std::ranges::count(school.students, phone, &Student::phone) > 0;
}

Reply checkAccount(const Request &request) {
    request.expect("role", kStudentRole);
    return Reply::text(request.school().person(request.text("account")) ? "0" : "1");
}

Reply sendCode(const Request &request) {
    const auto phone = request.text("phoneNumber");
    const bool isRegistration = request.has("type");
    if (isRegistration) {
        request.expect("type", "regedit");
        request.expect("role", kStudentRole);
    }
    if (isBound(request.school(), phone) == isRegistration)
        return Reply::text("1");
    request.service().sendSmsCode(phone, kCodeDigits);
    request.service().state<OpenCodes>().sent[phone] = Clock::wallMs();
    return Reply::text("0");
}

Reply registerStudent(const Request &request) {
    const auto answer = [](int code, const QString &message) {
        return Value::record({{"success", code == 0}, {"code", code}, {"message", message}});
    };
    request.expect("role", kStudentRole);
    const auto account = request.text("account");
    const auto password = request.text("password");
    const auto phone = request.text("phone");
    const auto code = request.text("code");
    if (request.school().person(account))
        return answer(1, "该账号已被注册");
    if (redeem(request.service(), phone, code) != Right)
        return answer(Wrong, "验证码错误");
    request.school().enrol(account, password).phone = phone;
    return answer(0, "注册成功");
}

Reply boundPhone(const Request &request) {
    const auto *student = request.school().student(request.text("account"));
    return Reply::text(student ? student->phone : QString());
}

Reply resetPassword(const Request &request) {
    auto &student = known(request.school().student(request.text("account")));
    request.expect("phone", student.phone);
    const auto password = request.text("new_password");
    const auto verdict = redeem(request.service(), student.phone, request.text("code"));
    if (verdict == Right)
        student.password = password;
    return Reply::text(QString::number(verdict));
}

Reply changePassword(const Request &request) {
    auto &student = request.student();
    request.integer("accountID");
    request.expect("account", student.account);
    request.expect("role", kStudentRole);
    const auto password = request.text("newPass");
    if (request.text("oldPass") != student.password)
        return failure("当前密码不正确", "ERROR");
    student.password = password;
    return success();
}

} // namespace

void addAccountRoutes(Service &service) {
    service.get(kDownloads + "phoneVersion.xml",
                [](const Request &request) { return versionFile(request, "/web/download/qorin.apk"); });
    service.get(kDownloads + "phoneIosVersion.xml",
                [](const Request &request) { return versionFile(request, "/web/download"); });
    service.post(kDownloads + "student_mobile_pro.html", [](const Request &) { return Reply::html(kRules); });

    service.form("/svc/loginServlet", logIn);
    service.get("/web/signOn", signOn);
    service.get("/web/signedOn",
                [](const Request &) { return Reply::html("<link rel=icon href=data:,><p>登录成功</p>"); });
    service.form("/svc/updateModels", configuration);
    service.pdu({"2600", "type", 0}, followedTeachers);
    service.pdu("2401", bookedLessons);

    service.form({kAccountPath, "action", 2}, registerStudent);
    service.form({kAccountPath, "action", 3}, checkAccount);
    service.form({kAccountPath, "action", 7}, sendCode);
    service.form({kAccountPath, "action", 8}, boundPhone);
    service.form({kAccountPath, "action", 9}, resetPassword);
    service.pdu("2018", changePassword);
}

} // namespace standin

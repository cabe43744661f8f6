// The fault sweep: for every request that a main journey sends, in turn, the service fails it in each of six ways, and
// the student must come through with nothing lost. The first request of each operation also has its reply held while
// the student leaves, or while every other request fails. A test is named by its road, its request and its fault:
//
//     sweep_tests --gtest_filter='FreeBooking.1101_type2__Drop'
//
// The requests are learnt by walking each road once, clean, in a process of its own; what they were is kept beside the
// test program until the program changes. As after every journey, the log and the stored files are then searched for
// passwords and tokens.
#include "core/base/AccountData.h"
#include "core/shell/AlertManager.h"
#include "core/shell/LockScreenManager.h"
#include "core/shell/NavManager.h"
#include "core/shell/NavMenu.h"
#include "platform/data/Json.h"
#include "platform/display/InputField.h"
#include "platform/display/Stage.h"
#include "platform/media/Images.h"
#include "standin/school/Pictures.h"
#include "support/LateTests.h"
#include "support/Lists.h"
#include "support/MeTabTaps.h"
#include "sweep/Road.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

using standin::Fault;
using standin::Match;

namespace {

constexpr auto kRecordRoad = "QORIN_SWEEP_ROAD";
constexpr auto kRecordFile = "QORIN_SWEEP_FILE";
constexpr int kRecorders = 4;
constexpr int kMostAlike = 3;    // requests for one operation in a road that are swept; later ones take the same way
constexpr auto kLate = 12s;      // past the time-outs of the requests that have one
constexpr auto kAftermath = 15s; // for late replies and time-outs to come
constexpr int kMostAlerts = 6;   // answered one after the other before the student goes on
constexpr int kMostScreens = 8;  // left one after the other on the way back to a tab
constexpr auto kBesideHold = 2s; // while the other requests fail, within the time-outs of those that have one
constexpr auto kRecorderLimit = 120'000; // ms

// What the student does while the fault's reply is on its way.
enum class Meanwhile {
    StandStill,
    Leave,  // goes back to a tab while the service holds the reply
    Beside, // stands still while the service holds the reply and cuts off every other request
};

struct FaultKind {
    const char *name;
    std::function<Fault()> make;
    bool isLost = false;      // no reply that the app can read comes
    bool afterActing = false; // only for requests that change what the service holds
    Meanwhile meanwhile = Meanwhile::StandStill;
};

// The kinds in which the student stands still meet the first requests of an operation, but only in the first road that
// sends them, and the reply lost after acting in every road. The others meet the first request of each operation in
// every road.
const std::vector<FaultKind> &faultKinds() {
    static const std::vector<FaultKind> kinds{
        {"Drop", [] { return Fault::drop(); }, true},
        {"Late", [] { return Fault::delay(kLate); }},
        {"Refuse", [] { return Fault::refuse(); }, true},
        {"NoJson", [] { return Fault::garble(); }, true},
        {"EmptyRecord", [] { return Fault::answer(Value::record()); }},
        {"ExpireSession", [] { return Fault::expireSession(); }},
        {"LoseReply", [] { return Fault::loseReply(); }, true, true},
        {"Leave", [] { return Fault::hang(); }, false, false, Meanwhile::Leave},
        {"LeaveLoseReply", [] { return Fault::hang(); }, true, true, Meanwhile::Leave},
        {"Beside", [] { return Fault::hangAlone(); }, false, false, Meanwhile::Beside},
    };
    return kinds;
}

// A request that changes what the service holds. Some are sent again by the app itself, as their descriptions say:
// after the network alert, silently until a reply comes, or after the reply to another.
struct Change {
    Match match;
    bool isSentAgain = false;
    bool isSentUntilAReply = false; // and so also after the student has left its screen
};

const std::vector<Change> &changes() {
    static const std::vector<Change> all{
        {"1050"},
        {"1101"},
        {"1203"},
        {"1208"},
        {"2010", true},
        {"2018", true},
        {"2021", true, true},
        {"2203", true},
        {"2400", true},
        {{"2500", "type", 4}, true},
        {{"2500", "type", 5}, true},
        {{"2500", "type", 6}, true},
        {{"2600", "type", 1}},
        {{"2600", "type", 2}, true},
        {"2700", true},
        {"/pay/payment"},
        {"/rest/collection/add"},
        {"/rest/collection/remove"},
        {"/rest/demand_record/add"},
        {"/rest/demand_record/remove"},
        {"/rest/lesson/deleteLiveLessonBySidAndLid"},
        {"/rest/business/boundPhoneBiz", true},
        {"/rest/business/boundPhoneWithOPBiz", true},
        {"/rest/business/boundPhoneWithPWDBiz", true},
        {"/rest/business/setSecurityPasswordBiz", true},
        {"/answerImageServlet"},
        {"/imageMessageServlet"},
        {"/protraitImageServlet", true},
    };
    return all;
}

// The change that a route the service has named makes, if any.
const Change *changeOf(const Match &route) {
    const auto found = std::ranges::find_if(changes(), [&](const Change &change) {
        const auto &match = change.match;
        const bool isNamed = match.name.startsWith('/') ? route.name.endsWith(match.name) : route.name == match.name;
        return isNamed && (match.field.isEmpty() || (match.field == route.field && match.value == route.value));
    });
    return found == changes().end() ? nullptr : &*found;
}

// A request of a road, told apart from the others by its action or path, by the field that names its operation, and by
// how many like it came before it.
struct Sent {
    Match match;
    int earlier = 0;

    [[nodiscard]] QString testName() const {
        auto name = match.name;
        if (!match.field.isEmpty())
            name += '_' + match.field + Json::text(match.value).remove('"');
        if (earlier > 0)
            name += QString("_%1").arg(earlier + 1);
        return name.replace(QRegularExpression("[^A-Za-z0-9]+"), "_").remove(QRegularExpression("^_+|_+$"));
    }
    // Its operation and its place among the road's requests for that operation; the sweep takes each kind once.
    [[nodiscard]] QString kind() const {
        return QString("%1|%2|%3|%4").arg(match.name, match.field, Json::text(match.value)).arg(earlier);
    }
    [[nodiscard]] Value toValue() const {
        return Value::record(
            {{"name", match.name}, {"field", match.field}, {"value", match.value}, {"earlier", earlier}});
    }
    [[nodiscard]] static Sent fromValue(const Value &value) {
        return {{value["name"].toText(), value["field"].toText(), value["value"]}, value["earlier"].toInt()};
    }
};

std::vector<Sent> sentOf(const standin::Service &service) {
    std::vector<Sent> sent;
    for (const auto &request : service.requests()) {
        const auto match = service.routeFor(request);
        const auto earlier = std::ranges::count_if(sent, [&](const Sent &each) {
            return each.match.name == match.name && each.match.field == match.field && each.match.value == match.value;
        });
        sent.push_back({match, int(earlier)});
    }
    return sent;
}

const Road &roadNamed(const QString &name) {
    const auto found = std::ranges::find_if(roads(), [&](const Road &road) { return road.name == name; });
    if (found == roads().end())
        qFatal("There is no road %s.", qPrintable(name));
    return *found;
}

// Starts the app as the road needs and walks it, with a fault lying in wait for one request or none.
class SweepTest : public Walker {
protected:
    explicit SweepTest(const Road &road) : road(road) {
        accountId = road.account->id;
        photos.willChoose(Images::decode(standin::answerSheetPicture()));
    }

    void begin() {
        if (road.prepare)
            road.prepare(*this);
        if (road.start == Road::Start::Student)
            app.logIn(*road.account);
        else if (road.start == Road::Start::Guest)
            app.startAsGuest();
        service.clearLog();
    }

    void walk() {
        try {
            road.walk(*this);
        } catch (const Stopped &) {
        }
    }

    void expectKept() {
        if (road.keeps)
            road.keeps(*this);
    }

    const Road &road;
};

// The road walked clean: it reaches its end, and it sends what the sweep has learnt that it sends.
class CleanWalk : public SweepTest {
public:
    CleanWalk(const Road &road, std::optional<std::vector<Sent>> learnt, QString recordTo = {})
        : SweepTest(road), _learnt(std::move(learnt)), _recordTo(std::move(recordTo)) {}

    void TestBody() override {
        begin();
        walk();
        EXPECT_TRUE(road.isDone(*this)) << "the road does not reach its end. " << app.screen().toStdString()
                                        << " shows: " << app.texts().join(" | ").toStdString();
        expectKept();
        const auto sent = sentOf(service);
        if (!_recordTo.isEmpty()) {
            auto list = Value::list();
            for (const auto &each : sent)
                list.push(each.toValue());
            QFile file(_recordTo);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(Json::text(list).toUtf8()) > 0);
        }
        if (_learnt) {
            QStringList now;
            QStringList before;
            std::ranges::transform(sent, std::back_inserter(now), &Sent::testName);
            std::ranges::transform(*_learnt, std::back_inserter(before), &Sent::testName);
            now.sort();
            before.sort();
            EXPECT_EQ(now, before) << "the road sends other requests than it did when its tests were named";
        }
        if (LockScreenManager::isLocked() && AlertManager::isShowing())
            app.expectLockAtEnd();
    }

private:
    std::optional<std::vector<Sent>> _learnt;
    QString _recordTo;
};

class FaultCase : public SweepTest {
public:
    FaultCase(const Road &road, Sent sent, FaultKind kind)
        : SweepTest(road), _sent(std::move(sent)), _kind(std::move(kind)) {}

    void TestBody() override {
        begin();
        if (_sent.earlier > 0)
            service.failNext(_sent.match, Fault::none(), _sent.earlier);
        service.failNext(_sent.match, _kind.make());
        armed = true;
        walk();
        armed = false;
        ASSERT_FALSE(service.hasFaults()) << "the request never came";
        letTheHeldReplyCome();

        watch(kAftermath);
        ASSERT_TRUE(!LockScreenManager::isLocked() || AlertManager::isShowing()) << "the input lock stays on";
        answerAlerts(_kind.name == QString("Late") ? kAftermath : 3s);
        if (_kind.isLost)
            expectNothingSentToFindOut();
        expectSentUntilAReply();
        if (app.screen() != "LoginView") { // an ended session is left by logging in again
            expectKept();
            if (road.reread && AccountData::isLoggedIn()) {
                road.reread(*this);
                expectAgreed();
            }
        }
        const bool wasDoneOnService =
            _kind.meanwhile != Meanwhile::StandStill && road.isOnService && road.isOnService(*this);
        const int sentBeforeGoingOn = service.count();
        goOn();
        EXPECT_TRUE(road.isDone(*this) || (!wasDoneOnService && road.endsShort && road.endsShort(*this)))
            << (wasDoneOnService ? "what the service did is lost from the app's side. " : "the student cannot go on. ")
            << app.screen().toStdString() << " shows: " << app.texts().join(" | ").toStdString();
        if (wasDoneOnService)
            expectNothingDoneAgain(sentBeforeGoingOn);
        isAtEnd = true;
        expectKept();
        expectAgreed();
        if (LockScreenManager::isLocked() && AlertManager::isShowing())
            app.expectLockAtEnd();
    }

private:
    // After the student has left, or while the other requests fail, the reply comes as the service gives it, or is lost
    // once the service has acted.
    void letTheHeldReplyCome() {
        if (_kind.meanwhile == Meanwhile::StandStill)
            return;
        if (_kind.meanwhile == Meanwhile::Leave) {
            leave();
            sentWhenStruck = service.count(); // what leaving sends, the student has asked for
        } else
            app.advance(kBesideHold);
        _sentAtRelease = service.count(_sent.match);
        if (_kind.isLost)
            service.releaseLost();
        else
            service.release();
    }

    // A request that is sent again until a reply comes goes on when the student has left before the reply, and the
    // reply is lost.
    void expectSentUntilAReply() {
        const auto *change = changeOf(_sent.match);
        if (_kind.meanwhile == Meanwhile::Leave && _kind.isLost && change && change->isSentUntilAReply) {
            EXPECT_GT(service.count(_sent.match), _sentAtRelease)
                << _sent.match.name.toStdString() << " is not sent again after the student has left";
        }
    }

    // Back, screen by screen, as far as the back arrows and the input lock allow, until a tab is on show.
    void leave() {
        for (int screen = 0; screen < kMostScreens && !isOnATab(); ++screen) {
            if (LockScreenManager::isLocked() || AlertManager::isShowing())
                break;
            if (road.leave)
                road.leave(*this);
            else if (app.showsNamed("back"))
                app.tapNamed("back");
            else
                break;
        }
        if (qEnvironmentVariableIsSet("QORIN_TRACE"))
            std::cout << "left for " << app.screens().join(", ").toStdString() << std::endl;
    }

    [[nodiscard]] bool isOnATab() const { return NavManager::isShown() && app.screens().size() == 1; }

    // What the service had done when the student went on is neither paid for, booked nor sent again.
    void expectNothingDoneAgain(int sentBefore) {
        const auto sent = service.requests();
        for (auto request = sent.begin() + std::min(sentBefore, int(sent.size())); request != sent.end(); ++request) {
            const auto route = service.routeFor(*request);
            EXPECT_FALSE(changeOf(route))
                << route.name.toStdString() << " is sent again, though the service had already done what it asks";
        }
    }

    void expectAgreed() {
        if (road.agrees)
            road.agrees(*this);
    }

    // After a reply that did not come the student has only answered alerts: the app has sent nothing that changes what
    // the service holds, neither the request again nor another to mend its outcome, unless its description says so.
    void expectNothingSentToFindOut() {
        const auto sent = service.requests();
        for (auto request = sent.begin() + std::min(sentWhenStruck, int(sent.size())); request != sent.end();
             ++request) {
            const auto route = service.routeFor(*request);
            const auto *change = changeOf(route);
            EXPECT_TRUE(!change || change->isSentAgain)
                << route.name.toStdString() << " is sent by the app itself after the fault";
        }
    }

    // Lets time pass, watching for a false success.
    void watch(Duration time) {
        std::ignore = app.waitUntil([&] { return !noFalseSuccess(); }, time);
    }

    // A success on show must be one that the service knows of.
    bool noFalseSuccess() {
        for (const auto &text : road.successes) {
            if (!_falseSuccess && sees(text) && !(road.hasSucceeded ? road.hasSucceeded : road.isDone)(*this)) {
                ADD_FAILURE() << "\"" << text.toStdString() << "\" shows, but the service disagrees";
                _falseSuccess = true;
            }
        }
        return true;
    }

    // OK, and OK again while alerts come.
    void answerAlerts(Duration wait) {
        for (int alert = 0; alert < kMostAlerts && AlertManager::isShowing(); ++alert) {
            app.tap("确定");
            watch(wait);
        }
        ASSERT_FALSE(AlertManager::isShowing()) << "alerts never stop";
        ASSERT_FALSE(LockScreenManager::isLocked()) << "the input lock stays on";
    }

    // The student walks the road once more, from its beginning, unless it has already reached its end, and logs in
    // again when sent to the form. A session that has ended unseen, under requests that handle their own failures, is
    // left by logging out and in.
    void goOn() {
        for (int attempt = 0; attempt < 3 && !road.isDone(*this); ++attempt) {
            if (app.screen() == "LoginView") {
                logInByForm();
                ASSERT_NE(app.screen(), "LoginView") << "the student cannot log in again";
            } else if (attempt > 0) {
                if (!isSessionEnded())
                    break;
                logOutAndIn();
            }
            if (road.start != Road::Start::Walk)
                backToTheLessons();
            stopsAtAlerts = true;
            walk();
            stopsAtAlerts = false;
            app.advance(3s);
            answerAlerts(3s);
        }
    }

    bool isSessionEnded() {
        const auto *session = service.school().session(AccountData::Token());
        return AccountData::isLoggedIn() && session && session->isExpired;
    }

    void backToTheLessons() {
        ViewManager::SwapView(AccountData::isLoggedIn() ? "LessonView" : "NoLoginLessonView");
        NavManager::ShowNav();
        NavManager::menu().setChoseNotEvent(Tab::Lessons);
        app.settle();
    }

    // The me tab asks for the login form or, failing that, leads to the logout.
    void logOutAndIn() {
        backToTheLessons();
        tapThroughMeTab(app);
        while (AlertManager::isShowing())
            app.tap("确定");
        if (app.screen() != "LoginView")
            tapThroughMeTab(app, {"个人资料", "退出登录", "确定"});
        logInByForm();
    }

    Sent _sent;
    FaultKind _kind;
    bool _falseSuccess = false;
    int _sentAtRelease = 0;
};

// What the clean walks of the roads sent, learnt anew when the test program has changed since.
using Learnt = std::map<QString, std::variant<std::vector<Sent>, QString>>;

std::vector<Sent> sentFrom(const Value &list) {
    std::vector<Sent> sent;
    for (const auto &each : list.items())
        sent.push_back(Sent::fromValue(each));
    return sent;
}

// What an earlier run of this very program learnt, if it left any.
std::optional<Learnt> readLearnt(const QString &cachePath, const QString &stamp) {
    QFile cache(cachePath);
    if (!cache.open(QIODevice::ReadOnly))
        return std::nullopt;
    const auto value = Json::parse(QString::fromUtf8(cache.readAll())).value_or(Value());
    if (value["stamp"] != stamp)
        return std::nullopt;
    Learnt learnt;
    for (const auto &road : roads())
        learnt[road.name] = sentFrom(value["roads"][road.name]);
    return learnt;
}

// Keeps what was learnt for the next run, when every road walked clean.
void writeLearnt(const QString &cachePath, const QString &stamp, const Learnt &learnt) {
    auto roadsValue = Value::record();
    for (const auto &[name, result] : learnt) {
        const auto *sent = std::get_if<std::vector<Sent>>(&result);
        if (!sent)
            return;
        auto list = Value::list();
        for (const auto &each : *sent)
            list.push(each.toValue());
        roadsValue.set(name, list);
    }
    if (QFile cache(cachePath); cache.open(QIODevice::WriteOnly))
        cache.write(Json::text(Value::record({{"stamp", stamp}, {"roads", roadsValue}})).toUtf8());
}

Learnt learnRoads() {
    const QFileInfo program(QCoreApplication::applicationFilePath());
    const auto stamp = QString("%1 %2").arg(program.lastModified().toMSecsSinceEpoch()).arg(program.size());
    const auto cachePath = program.absoluteFilePath() + ".roads";
    if (auto learnt = readLearnt(cachePath, stamp))
        return *learnt;

    Learnt learnt;
    const QTemporaryDir folder;
    std::vector<std::pair<const Road *, std::unique_ptr<QProcess>>> running;
    const auto finish = [&](auto &entry) {
        auto &[road, process] = entry;
        process->waitForFinished(kRecorderLimit);
        QFile file(folder.filePath(road->name));
        const auto value =
            file.open(QIODevice::ReadOnly) ? Json::parse(QString::fromUtf8(file.readAll())) : std::nullopt;
        if (process->exitStatus() != QProcess::NormalExit || process->exitCode() != 0 || !value) {
            learnt[road->name] = QString::fromUtf8(process->readAllStandardOutput().right(6000));
            return;
        }
        learnt[road->name] = sentFrom(*value);
    };
    for (const auto &road : roads()) {
        if (running.size() == kRecorders) {
            finish(running.front());
            running.erase(running.begin());
        }
        auto process = std::make_unique<QProcess>();
        auto environment = QProcessEnvironment::systemEnvironment();
        environment.insert(kRecordRoad, road.name);
        environment.insert(kRecordFile, folder.filePath(road.name));
        process->setProcessEnvironment(environment);
        process->setProcessChannelMode(QProcess::MergedChannels);
        process->start(program.absoluteFilePath(), {"--gtest_filter=SweepRecording.*"});
        running.emplace_back(&road, std::move(process));
    }
    for (auto &entry : running)
        finish(entry);

    writeLearnt(cachePath, stamp, learnt);
    return learnt;
}

template <class Factory>
void add(const QString &suite, const QString &name, Factory factory) {
    testing::RegisterTest(qPrintable(suite), qPrintable(name), nullptr, nullptr, __FILE__, __LINE__,
                          std::move(factory));
}

void registerSweep() {
    if (const auto recording = qEnvironmentVariable(kRecordRoad); !recording.isEmpty()) {
        const auto &road = roadNamed(recording);
        const auto file = qEnvironmentVariable(kRecordFile);
        add("SweepRecording", road.name,
            [&road, file]() -> testing::Test * { return new CleanWalk(road, std::nullopt, file); });
        return;
    }
    const auto learnt = learnRoads();
    QSet<QString> swept;
    QSet<QString> sweptAfterActing; // by road
    for (const auto &road : roads()) {
        const QString name = road.name;
        const auto &result = learnt.at(name);
        if (const auto *why = std::get_if<QString>(&result)) {
            add(name, "WalksClean", [why = *why]() -> testing::Test * {
                struct Broken : testing::Test {
                    QString why;
                    void TestBody() override { FAIL() << "The clean walk failed:\n" << why.toStdString(); }
                };
                auto *test = new Broken;
                test->why = why;
                return test;
            });
            continue;
        }
        const auto &sent = std::get<std::vector<Sent>>(result);
        add(name, "WalksClean", [&road, sent]() -> testing::Test * { return new CleanWalk(road, sent); });
        for (const auto &each : sent) {
            if (each.earlier >= kMostAlike)
                continue;
            const bool isNew = !swept.contains(each.kind());
            const bool isNewChange = changeOf(each.match) && !sweptAfterActing.contains(name + each.kind());
            swept.insert(each.kind());
            sweptAfterActing.insert(name + each.kind());
            for (const auto &kind : faultKinds()) {
                const bool isSpared = std::ranges::any_of(road.spared, [&](const auto &entry) {
                    return each.match.name.endsWith(entry.first) && entry.second.contains(kind.name);
                });
                const bool isMet = kind.meanwhile == Meanwhile::StandStill
                                       ? (kind.afterActing ? isNewChange : isNew)
                                       : each.earlier == 0 && (!kind.afterActing || changeOf(each.match));
                if (!isSpared && isMet)
                    add(name, each.testName() + "__" + kind.name,
                        [&road, each, kind]() -> testing::Test * { return new FaultCase(road, each, kind); });
            }
        }
    }
}

const bool registered = addLateTests(registerSweep);

} // namespace

// The steps.

void Walker::step() {
    if (qEnvironmentVariableIsSet("QORIN_TRACE"))
        std::cout << (app.screen() + ": " + app.texts().join('|').left(160) + " after "
                      + service.order().join(' ').right(120))
                         .toStdString()
                  << std::endl;
    if (armed && !service.hasFaults()) {
        sentWhenStruck = service.count();
        throw Stopped{};
    }
    if (stopsAtAlerts && AlertManager::isShowing())
        throw Stopped{};
}

// On the way on, what is not there ends the walk: a screen may have failed to load.
void Walker::need(bool isThere) {
    if (stopsAtAlerts && !isThere)
        throw Stopped{};
}

void Walker::tap(const QString &text) {
    need(sees(text));
    app.tap(text);
    step();
}

void Walker::tapNamed(const QString &name) {
    need(app.showsNamed(name));
    app.tapNamed(name);
    step();
}

void Walker::fill(const QString &label, const QString &text) {
    need(sees(label));
    app.fill(label, text);
    step();
}

void Walker::advance(Duration time) {
    app.advance(time);
    step();
}

void Walker::scrollTo(const QString &text) {
    app.scrollTo(text);
    step();
}

bool Walker::seek(const QString &text) {
    constexpr int kMostScrolls = 15;
    const QPointF low(540, 1300);
    const QPointF high(540, 700);
    const auto scroll = [&](QPointF from, QPointF to) {
        for (int i = 0; i < kMostScrolls && !sees(text); ++i) {
            app.press(from);
            app.moveTo(to, 300ms);
            app.moveTo(to + QPointF(0, 1), 500ms);
            app.release();
            app.settle();
        }
    };
    scroll(low, high);
    if (!sees(text)) {
        scroll(high, low); // back to the top
        pullToRefresh(app);
        step();
        scroll(low, high);
    }
    step();
    return sees(text);
}

void Walker::refreshTimetable() {
    if (sees("没有符合搜索条件的课程") || sees("加载失败")) {
        pullToRefresh(app);
        step();
    }
}

void Walker::openLesson(const sample::Offer &lesson) {
    refreshTimetable();
    scrollTo(lesson.name);
    tap(lesson.name);
}

void Walker::startAgain() {
    app.restart();
    app.advance(3s);
    step();
}

void Walker::logInByForm() {
    const auto &student = *service.school().student(accountId);
    for (const auto &node : ViewManager::top()->subtree()) {
        if (auto *const field = dynamic_cast<InputField *>(node.get())) {
            stage().setFocus(field);
            app.key(Qt::Key_A, Qt::ControlModifier);
            app.key(Qt::Key_Backspace);
            if (stage().focus())
                app.type(field->isPassword() ? student.password : student.account);
        }
    }
    app.tap("登 录");
    app.advance(3s);
}

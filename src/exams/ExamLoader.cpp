/*
 * Takes a paper from its request to finished clips through a chain of callbacks. `start` picks the
 * source, `takePaper` makes the paper current, `proceed` fetches the phone package and, where the
 * policy wants it, the tablet one, and `buildClips` and `finish` end the load. The purpose selects
 * a policy that settles fallbacks, time-outs and the way a failure is told. The steps share
 * `_paper`, `_layout` and `_ring`, so a loader handles one load at a time. With `onPaper` set, the
 * chain rests until the owner calls `proceed`.
 */
#include "exams/ExamLoader.h"

#include "core/base/AccountData.h"
#include "core/base/Comm.h"
#include "core/base/qorin.h"
#include "core/shell/AlertManager.h"
#include "core/shell/LockScreenManager.h"
#include "exams/ExamData.h"
#include "platform/events/Timer.h"
#include "widgets/ListErrorBox.h"
#include "widgets/PopMessageManager.h"
#include "widgets/ProgressRing.h"

using Layout = ExamPackage::Layout;

struct ExamLoader::Policy {
    enum class Fallback { Never, WithoutData, WithoutSuccess };
    enum class Failure {
        ErrorBox,   // a tap repeats the request
        AlertOnce,  // OK turns to the web-API host, where a failure ends the load
        AlertAlways // OK turns to the web-API host, however often
    };

    Fallback paperFallback; // which reply of the service has the web-API host asked for the paper
    Failure paperFailure;
    Failure packageFailure;
    Duration paperTime;
    Duration packageTime;
    // Also decides which kind of ring `showRing` makes.
    bool wantsTablet;
    Clips clips;
};

namespace {

constexpr int kLongestLegacyId = 10;
constexpr int kGuestAccount = -1;
constexpr qreal kReplayWidth = 0.88 * qorin::AppWidth;
constexpr auto kFullRingPause = 1s;
constexpr auto kKeptKey = "deatils";
constexpr auto kKeptPaperKey = "examData";

// Points to its bytes and its clip through member pointers, so that one loop serves both the phone
// page and the replay page.
struct ClipJob {
    Ref<ExamQuestion> question;
    QByteArray ExamQuestion::*bytes;
    Ref<Clip> ExamQuestion::*clip;
    qreal width;
};

// Works through the list by having each finished load start the next, so only one clip is being
// built at a time. It gives up without a word when `done` can no longer be called.
void runClipJobs(const Ref<const std::vector<ClipJob>> &jobs, size_t next, const Callback<> &done) {
    if (!done)
        return;
    if (next == jobs->size())
        return done();
    const auto &job = (*jobs)[next];
    // Holds the shared job list, which keeps it alive between loads after the caller has returned.
    const auto store = [jobs, next, done, job](const Ref<Clip> &clip) {
        // A load that gives no clip stores null in the question, and the chain goes on with the
        // next job.
        if (clip)
            clip->scaleToWidth(job.width);
        (*job.question).*job.clip = clip;
        runClipJobs(jobs, next + 1, done);
    };
    // Bound to the owner of `done`, so the chain ends with that owner and not with the loader.
    Clip::load((*job.question).*job.bytes, {done.owner(), store});
}

} // namespace

const ExamLoader::Policy &ExamLoader::policyOf(Purpose purpose) {
    using enum Policy::Fallback;
    using enum Policy::Failure;
    // Static, because `_policy` keeps a reference into this map for the loader's whole life. A new
    // purpose needs an entry here, or `at` throws.
    static const std::map<Purpose, Policy> policies{
        {Purpose::LessonDetail, {WithoutData, ErrorBox, ErrorBox, 5s, 5s, false, Clips::Phone}},
        {Purpose::DemandDetail, {Never, ErrorBox, ErrorBox, 5s, 5s, true, Clips::PhoneAndReplay}},
        {Purpose::Review, {WithoutData, AlertOnce, AlertOnce, 0s, 0s, true, Clips::PhoneAndReplay}},
        {Purpose::ClassEntry, {WithoutSuccess, AlertAlways, AlertAlways, 5s, 15s, true, Clips::None}},
    };
    return policies.at(purpose);
}

// `_policy` is worked out from `_options`, not from the parameter, which has been moved from by
// then; `_options` must therefore stay declared before `_policy`.
ExamLoader::ExamLoader(Options options) : _options(std::move(options)), _policy(policyOf(_options.purpose)) {
    if (_options.id.isUndefined())
        _options.id = _options.lessonId;
    on(RemovedFromStage, this, &ExamLoader::cancel);
}

void ExamLoader::start() {
    const auto kept = _options.keeper[kKeptKey][kKeptPaperKey].as<Ref<ExamPaper>>();
    if (kept && _options.reuseKept) {
        ExamData::setData(kept);
        // A kept paper goes straight to the end: neither `onPaper` nor `onContent` is called for
        // it.
        _options.onLoaded(kept);
    } else if (_options.purpose == Purpose::ClassEntry || _options.paperId.toText().size() > kLongestLegacyId) {
        queryExamData(Host::Service);
    } else {
        loadLocalExam();
    }
}

void ExamLoader::cancel() {
    // Every later step is reached through a callback bound to this loader, so dropping them halts
    // the chain wherever it stands.
    cancelCallbacks();
    removeRing();
}

Value ExamLoader::restBody(Value account, const QString &token, const Value &lessonId) const {
    return Value::record(
        {{"account", std::move(account)}, {"token", token}, {"paper_id", _options.paperId}, {"lesson_id", lessonId}});
}

// The paper.

void ExamLoader::loadLocalExam() {
    const auto &lessonId = _options.purpose == Purpose::LessonDetail ? _options.id : _options.lessonId;
    // The last argument matters only to a policy without an error box: this request has no second
    // host to turn to, so the alert is followed by `onFailed`.
    requestPaper({.url = AppConfig::PDU_ADDRESS,
                  .param = Value::record({{"accountID", AccountData::accountID()},
                                          {"token", AccountData::Token()},
                                          {"lessonId", lessonId.toText()},
                                          {"studentId", AccountData::studentID()}}),
                  .msgNo = ApiConfig::GET_EXAM_DATA_LOCALSERVIER,
                  .pduId = AppConfig::GET_EXAM_DATA_PDU,
                  .onReply = {this, &ExamLoader::onGetExamDataFromLocal}},
                 {this, &ExamLoader::loadLocalExam}, _options.onFailed);
}

void ExamLoader::onGetExamDataFromLocal(const Value &reply) {
    if (auto paper = ExamPaper::fromLegacyForm(reply["jsonData"]))
        takePaper(std::move(paper));
    else if (_options.purpose == Purpose::DemandDetail)
        showErrorBox({this, &ExamLoader::loadLocalExam});
    else
        endWithoutPaper(reply["message"].toText());
}

void ExamLoader::queryExamData(Host host) {
    const auto body = restBody(AccountData::Account(), AccountData::Token(), _options.lessonId);
    if (_options.asGuest) {
        // `body` is a handle to a shared record, so it can be edited although it is const.
        body.set("account", kGuestAccount);
        body.remove("token");
    }
    // Under `AlertOnce` a failure at the web-API host ends the load, while `AlertAlways` asks that
    // host again after each alert. An error box ignores this choice and repeats the request to the
    // same host.
    const bool isLastTry = host == Host::WebApi && _policy.paperFailure == Policy::Failure::AlertOnce;
    requestPaper({.url = host == Host::Service ? AppConfig::GET_PAPER_URL_SVC : AppConfig::GET_EXAM_DATA_ADDRESS,
                  .param = body,
                  .msgNo = ApiConfig::GET_EXAM_DATA_MESSAGE,
                  .onReply = {this, [this, host](const Value &reply) { onGetExamData(host, reply); }}},
                 {this, [this, host] { queryExamData(host); }},
                 isLastTry ? _options.onFailed : Callback<>(this, [this] { queryExamData(Host::WebApi); }));
}

// Decides between the other host, the paper and the end. A refusal that still carries a paper
// shows the difference between the policies: `WithoutData` takes that paper, while
// `WithoutSuccess` asks the web-API host.
void ExamLoader::onGetExamData(Host host, const Value &reply) {
    auto paper = ExamPaper::fromWebForm(reply["data"]);
    const bool isRefused = reply["retCode"] != HttpManager::SUCCESS_CODE;
    const bool fallsBack = (_policy.paperFallback == Policy::Fallback::WithoutData && !paper)
                           || (_policy.paperFallback == Policy::Fallback::WithoutSuccess && isRefused);
    // Only a reply of the service may fall back, so the two hosts cannot send the load back and
    // forth.
    if (host == Host::Service && fallsBack)
        queryExamData(Host::WebApi);
    else if (paper)
        takePaper(std::move(paper));
    else if (_options.purpose == Purpose::ClassEntry && package().isStored())
        takePaper(
            make<ExamPaper>()); // the class goes on with the packages that are stored, and a paper without questions
    else
        endWithoutPaper(reply["message"].toText());
}

// Gives a failed request one of two ways on: the error box takes the place of the alert and a tap
// runs `again`, or the alert appears and `afterAlert` follows it.
void ExamLoader::requestPaper(HttpManager::Request request, const Callback<> &again, const Callback<> &afterAlert) {
    request.waitTime = _policy.paperTime;
    if (_policy.paperFailure == Policy::Failure::ErrorBox)
        request.funReplaceAlert = {this, [this, again] { showErrorBox(again); }};
    else
        request.errorCallback = afterAlert;
    HttpManager::DoRequest(request);
}

void ExamLoader::takePaper(Ref<ExamPaper> paper) {
    _paper = std::move(paper);
    ExamData::setData(_paper);
    if (_options.onPaper.isSet())
        _options.onPaper(_paper);
    else
        proceed();
}

// A refusal without words shows no toast, as everywhere in the app.
void ExamLoader::endWithoutPaper(const QString &message) {
    if (!message.isEmpty())
        PopMessageManager::addMessage(message);
    // Done before the callback, so that a screen handling the failure finds no paper left from an
    // earlier load.
    ExamData::setData(nullptr);
    _options.onFailed();
}

// The packages.

void ExamLoader::proceed() {
    // A legacy paper needs no package and goes directly to its clips.
    if (_paper->isLegacy)
        return buildClips();
    // The class entry shows its ring at 0 % while it reads the packages that it has stored, from the moment that the
    // ring has been drawn.
    if (_options.purpose == Purpose::ClassEntry && package().isStored()) {
        showRing();
        return Timer::after(0ms, this, [this] { fetchPackage(Layout::Phone); });
    }
    fetchPackage(Layout::Phone);
}

// Depends on `_layout`, so the same call names a different package once `fetchPackage` has moved
// on to the tablet layout.
ExamPackage ExamLoader::package() const {
    return {(_options.purpose == Purpose::ClassEntry ? _options.lessonId : _options.paperId).toText(), _layout};
}

// Chooses the account and the lesson value for a package request. With `id` 7 and `lessonId` 9, a
// lesson detail sends 7 to the service and 9 to the web-API host; the other purposes send 7 to
// both.
Value ExamLoader::packageBody(Host host) const {
    const bool isLessonDetail = _options.purpose == Purpose::LessonDetail;
    if (isLessonDetail && host == Host::Service && _options.asGuest)
        return restBody(AppConfig::GUEST_ACCOUNT, AppConfig::GUEST_TOKEN, _options.id);
    const auto &lessonId = isLessonDetail && host == Host::WebApi ? _options.lessonId : _options.id;
    return restBody(AccountData::Account(), AccountData::Token(), lessonId);
}

void ExamLoader::fetchPackage(Layout layout) {
    // Must come before `package()`, which reads it. The download, its ring and the handling of a
    // failure rely on it too.
    _layout = layout;
    if (package().isStored())
        onGetExamClipData(Host::Service, Arrival::Stored);
    else
        queryExamClipData(Host::Service);
}

void ExamLoader::queryExamClipData(Host host) {
    using namespace AppConfig;
    // A name that fails the check leads to no request. `onPackageFailed` checks it again, so after
    // an alert the load ends instead of turning to the other host.
    if (!package().hasSafeName())
        return onPackageFailed(host);
    const bool isPhone = _layout == Layout::Phone;
    const auto &serviceUrl = isPhone ? GET_MOBLIE_CLIP_URL_SVC : GET_CLIP_URL_SVC;
    const auto &webApiUrl = isPhone ? GET_EXAM_CLIP_ADDRESS : GET_EXAM_CLIP_ADDRESS_PAD;
    const Callback<> failed{this, [this, host] { onPackageFailed(host); }};
    const Callback<> askWebApi{this, [this] { queryExamClipData(Host::WebApi); }};

    showRing();
    // The review's downloads leave input free: they have no time-out, and its back button must stay in reach.
    if (isPhone && _options.purpose == Purpose::ClassEntry)
        LockScreenManager::Lock(false);
    HttpManager::DoRequest(
        {.url = host == Host::Service ? serviceUrl : webApiUrl,
         .param = packageBody(host),
         .msgNo = isPhone ? ApiConfig::GET_EXAM_CLIP_DATA_MESSAGE : ApiConfig::GET_EXAM_CLIP_PAD_DATA_MESSAGE,
         .type = HttpManager::Type::ExamPackage,
         .fileName = package().name(),
         .needLock = false,
         .waitTime = _policy.packageTime,
         .onReply = {this, [this, host] { onDownloaded(host); }},
         .errorCallback = askWebApi, // the reply was empty
         .funReplaceAlert = failed});
}

void ExamLoader::onDownloaded(Host host) {
    // The tablet package is the last one of a class entry; the pause delays reading it, and with
    // that the removal of the ring.
    if (_options.purpose == Purpose::ClassEntry && _layout == Layout::Tablet)
        Timer::after(kFullRingPause, this, [this, host] { onGetExamClipData(host); });
    else
        onGetExamClipData(host);
}

void ExamLoader::onGetExamClipData(Host host, Arrival arrival) {
    if (package().readInto(_paper->questions))
        return onPackageRead();
    // A file that some earlier run left broken is gone now, and the review fetches the package as if it had never
    // been there.
    if (arrival == Arrival::Stored && _options.purpose == Purpose::Review)
        return queryExamClipData(Host::Service);
    onPackageFailed(host, PackageFault::NoArchive);
}

void ExamLoader::onPackageRead() {
    if (_options.purpose == Purpose::ClassEntry)
        LockScreenManager::UnLock();
    // Moves on from phone to tablet at most once: after the tablet package the layout no longer
    // matches, and the clips are next.
    if (_layout == Layout::Phone && _policy.wantsTablet)
        fetchPackage(Layout::Tablet);
    else
        buildClips();
}

void ExamLoader::onPackageFailed(Host host, PackageFault fault) {
    // The review's ring stays after a failure, however it ends, until the student leaves.
    const bool isReview = _options.purpose == Purpose::Review;
    if (!isReview)
        removeRing();
    // The tap repeats the request to the host that failed; an error box does not change hosts.
    if (_policy.packageFailure == Policy::Failure::ErrorBox)
        return showErrorBox({this, [this, host] { queryExamClipData(host); }});
    LockScreenManager::UnLock();
    // The review's road waits with its ring, until the student leaves, for a package that came and is still missing,
    // and after the alert for one that neither host sent.
    if (isReview && fault == PackageFault::NoArchive)
        return;

    // What came in an archive's place, such as the notice of an expired session, would come again for ever.
    const bool insists = _policy.packageFailure == Policy::Failure::AlertAlways && fault == PackageFault::NoReply;
    // After a failure at the service the alert leads to the web-API host. After one there, a class
    // entry asks again if no reply came, but ends if the file was no archive; a review ends.
    const bool goesOn = package().hasSafeName() && (host == Host::Service || insists);
    AlertManager::showNetworkError({this, [this, goesOn] {
                                        if (goesOn)
                                            queryExamClipData(Host::WebApi);
                                        else
                                            _options.onFailed();
                                    }});
}

// The clips.

void ExamLoader::buildClips() {
    removeRing();
    // Called before any clip is built, so the receiver can count on the bytes but not on
    // `pageClip`.
    _options.onContent(_paper);
    QuestionList withPages;
    for (const auto &question : _paper->questions) {
        if (_options.purpose == Purpose::DemandDetail && question->dataClip.isEmpty()) {
            // An on-demand question without a page has no board either.
            question->pageClip = make<Clip>();
            question->pageClip1 = make<Clip>();
        } else {
            withPages.push_back(question);
        }
    }
    // With `Clips::None` there are no jobs, and `finish` is called at once.
    loadClips(withPages, _policy.clips, {this, &ExamLoader::finish});
}

// Lists the jobs first and then runs them in paper order. Three questions with `PhoneAndReplay`
// make six jobs, the phone page of each question before its replay page.
void ExamLoader::loadClips(const QuestionList &questions, Clips clips, const Callback<> &done) {
    const auto jobs = make<std::vector<ClipJob>>();
    for (const auto &question : questions) {
        if (clips != Clips::None)
            jobs->push_back({question, &ExamQuestion::dataClip, &ExamQuestion::pageClip, qorin::AppWidth});
        if (clips == Clips::PhoneAndReplay)
            jobs->push_back({question, &ExamQuestion::dataClip_pad, &ExamQuestion::pageClip1, kReplayWidth});
    }
    runClipJobs(jobs, 0, done);
}

void ExamLoader::finish() {
    // Stored before `onLoaded`, so the receiver already finds the paper in the keeper.
    _options.keeper.set(kKeptKey, Value::record({{kKeptPaperKey, Value::object(_paper)}}));
    _options.onLoaded(_paper);
}

// What the student sees meanwhile.

void ExamLoader::showRing() {
    // The tablet download calls this while the phone ring is still up; without the removal the old
    // ring would stay on screen with nothing pointing to it.
    removeRing();
    if (!_policy.wantsTablet) {
        _ring = make<OnceLoadingBar>();
        _ring->follow(HttpManager::Dis);
    } else {
        const auto ring = make<LoadingBar>();
        if (_layout == Layout::Phone)
            ring->follow(HttpManager::Dis);
        else
            ring->follow2(HttpManager::Dis);
        _ring = ring;
    }
    // The ring hangs on the shared pop-up layer and not under the loader, so it does not vanish
    // with it: `cancel` has to take it down.
    qorin::PopSp->addChild(_ring)->centreIn(Comm::designArea());
}

void ExamLoader::removeRing() {
    // `_ring` is emptied before the removal, so a second call finds nothing to do.
    if (_ring)
        std::exchange(_ring, nullptr)->removeFromParent();
}

void ExamLoader::showErrorBox(const Callback<> &retry) {
    const auto &area = _options.errorArea;
    addAt<ListErrorBox>(area.topLeft(), area.width(), area.height(), retry);
}

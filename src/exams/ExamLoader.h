// Fetches a paper and its packages, makes it the current one and builds its clips. It is a child of the screen that it
// works for, so the load, its progress ring and its error box end with that screen.
//
//     _loader = add<ExamLoader>(ExamLoader::Options{.purpose = ExamLoader::Purpose::Review,
//                                                   .paperId = record["examId"],
//                                                   .lessonId = record["id"],
//                                                   .onLoaded = {this, &Screen::showPaper}});
//     _loader->start();
#pragma once

#include "core/net/HttpManager.h"
#include "exams/ExamPackage.h"
#include "exams/ExamPaper.h"

class ProgressRing;

class ExamLoader final : public Node {
public:
    // Each has its own fallbacks and time-outs, which docs/exams.md lists.
    enum class Purpose {
        LessonDetail, // the phone package and `pageClip`; a failure shows the error box
        DemandDetail, // both packages, `pageClip` and `pageClip1`; a failure shows the error box
        Review,       // the same, but a failure shows the network alert
        ClassEntry,   // both packages, named by the lesson, and no clips; a failure shows the network alert
    };
    enum class Clips { None, Phone, PhoneAndReplay };

    using PaperCallback = Callback<const Ref<ExamPaper> &>;

    struct Options {
        Purpose purpose = Purpose::LessonDetail;
        bool asGuest = false;
        Value paperId;  // the lesson's `examId`
        Value lessonId; // its `lessonId`
        Value id;       // its `id`, which the two details send in some requests; `lessonId` when left out
        QRectF errorArea{0, 150, 1080, 1770};

        // A record that keeps the paper under `deatils` once all of it is loaded. With `reuseKept`, one found there is
        // made current and nothing is requested.
        Value keeper;
        bool reuseKept = false;

        PaperCallback onPaper;   // the paper is current, without content yet; the load then waits for `proceed`
        PaperCallback onContent; // its bytes are there, and the clips come next
        PaperCallback onLoaded;
        Callback<> onFailed; // the load has ended for good, and the student has been told
    };

    explicit ExamLoader(Options options);

    void start();
    // Goes on after `onPaper`.
    void proceed();
    // Stops at once, for a screen that is about to slide out.
    void cancel();

    // Builds the clips anew from their bytes, one at a time. It stops when the owner of `done` goes.
    static void loadClips(const QuestionList &questions, Clips clips, const Callback<> &done);

private:
    enum class Host { Service, WebApi };
    enum class PackageFault { NoReply, NoArchive };
    enum class Arrival { Downloaded, Stored }; // how a package file came to be there
    struct Policy;

    [[nodiscard]] static const Policy &policyOf(Purpose purpose);
    [[nodiscard]] Value restBody(Value account, const QString &token, const Value &lessonId) const;
    [[nodiscard]] Value packageBody(Host host) const;
    [[nodiscard]] ExamPackage package() const;

    void loadLocalExam();
    void onGetExamDataFromLocal(const Value &reply);
    void queryExamData(Host host);
    void onGetExamData(Host host, const Value &reply);
    void requestPaper(HttpManager::Request request, const Callback<> &again, const Callback<> &afterAlert);
    void takePaper(Ref<ExamPaper> paper);
    void endWithoutPaper(const QString &message);

    void fetchPackage(ExamPackage::Layout layout);
    void queryExamClipData(Host host);
    void onDownloaded(Host host);
    void onGetExamClipData(Host host, Arrival arrival = Arrival::Downloaded);
    void onPackageRead();
    void onPackageFailed(Host host, PackageFault fault = PackageFault::NoReply);
    void buildClips();
    void finish();

    void showRing();
    void removeRing();
    void showErrorBox(const Callback<> &retry);

    Options _options;
    const Policy &_policy;
    Ref<ExamPaper> _paper;
    ExamPackage::Layout _layout = ExamPackage::Layout::Phone; // of the package that is being fetched
    Ref<ProgressRing> _ring;
};

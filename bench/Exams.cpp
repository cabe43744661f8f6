// Loading a stored paper, turning its pages, and showing a large photo.
#include "Figure.h"

#include "exams/ClassData.h"
#include "exams/ExamLoader.h"
#include "exams/LiveClass.h"
#include "platform/media/Images.h"
#include "standin/school/Pictures.h"
#include "support/FakePhotos.h"

namespace {

constexpr int kLongPaperSize = 50;
constexpr int kFramesPerTurn = 34;
constexpr QSize kTwelveMegapixels{4000, 3000};

struct ExamRig : StudentRig {
    ExamRig() {
        app.useDevice(Device::Profile::Android, kFullHd);
        app.logIn(sample::student);
    }

    // Gives the time of each turn of the loop until the paper is ready.
    Samples load(const QString &paperId) const {
        bool isLoaded = false;
        ViewManager::top()
            ->add<ExamLoader>(ExamLoader::Options{.paperId = paperId,
                                                  .lessonId = sample::currentClass.id,
                                                  .onLoaded = {Owner::forever(), [&] { isLoaded = true; }}})
            ->start();
        return measureTurnsUntil([&] { return isLoaded; });
    }

    // The status is requested before the paper, and the view opens once `load` has seen the paper
    // ready.
    void answer(const QString &paperId) {
        LiveClass::requestStatus({Owner::forever(), ClassData::SetData});
        load(paperId);
        app.swapTo("AnswerView");
    }
};

// Null when no node has the name. LargePhoto polls for that, while PageTurn counts on finding its
// node.
Ref<Node> nodeNamed(const QString &name) {
    const auto nodes = ViewManager::top()->subtree();
    const auto found = std::ranges::find(nodes, name, &Node::name);
    return found == nodes.end() ? nullptr : *found;
}

} // namespace

FIGURE(StoredPaper) {
    const ExamRig rig;
    // This load is not timed; the figure is for loading the same paper again.
    rig.load(sample::longPaper);
    Samples turns;
    report("Stored paper of 50 questions ready", timeOf([&] { turns = rig.load(sample::longPaper); }), "ms", 500);
    report("Longest frame meanwhile", turns.percentile(100), "ms", 50);
}

FIGURE(PageTurn) {
    ExamRig rig;
    rig.answer(sample::longPaper);
    // 49 turns of 34 frames each. A click falls on the first frame of each turn: frame 0 clicks
    // question2, frame 34 question3 and frame 1632 question50. The other 33 frames run the turn's
    // animation.
    const auto frames = measureFrames((kLongPaperSize - 1) * kFramesPerTurn, [](int frame) {
        if (frame % kFramesPerTurn == 0)
            nodeNamed(QString("question%1").arg(frame / kFramesPerTurn + 2))->simulateClick();
    });
    report("Page turn, 99 of 100 frames", frames.percentile(99), "ms", 8);
}

FIGURE(LargePhoto) {
    ExamRig rig;
    FakePhotos photos;
    // Scaling ignores the picture's proportions by default, so the photo has exactly 12 million
    // pixels. It is encoded here, outside the timing, while decoding it is part of the timed step
    // below.
    const auto jpeg = Images::encodeJpeg(Images::decode(standin::answerSheetPicture()).scaled(kTwelveMegapixels));
    rig.answer(sample::fractionsPaper);
    rig.app.tapNamed("question5");
    rig.app.tapNamed("addPhoto");
    const double toThumbnail = timeOf([&] {
        photos.willChoose(Images::decode(jpeg));
        rig.app.press(rig.app.positionOf("从相册选择"));
        rig.app.release();
        std::ignore = measureTurnsUntil([] { return nodeNamed("thumbnail") != nullptr; });
    });
    // Finishes what choosing the photo started, so that it does not count towards the preview.
    rig.app.settle();
    const double toPreview = timeOf([&] { rig.app.tapNamed("thumbnail"); });
    report("Photo of 12 megapixels, from its file to the thumbnail", toThumbnail, "ms", 500);
    report("The same in the preview, without waiting for the slide", toPreview, "ms", 500);
}

/*
 * Tests the data behind an exam and a class: reading papers, announcing changed rights, keeping
 * unsent answers and preparing answer photos. ExamData, ClassData, UnsentAnswers and AccountData
 * are used through static calls, so what one step sets is what the next one meets, and the order
 * of the calls within a test matters. The photo tests need no such state and compare sizes only,
 * apart from one look at the background.
 */
#include "core/base/AccountData.h"
#include "exams/AnswerPhoto.h"
#include "exams/ClassData.h"
#include "exams/ExamData.h"
#include "exams/UnsentAnswers.h"
#include "platform/data/Json.h"
#include "platform/media/Images.h"

#include <gmock/gmock.h>

namespace {

Value json(const char *text) {
    return Json::parse(QString(text)).value();
}

TEST(ExamData, NumbersQuestionsAndStripsTagsFromBlanksOnly) {
    // The type may come as a number or as a string. Only the blanks of type 3 lose their tags, and
    // a bare "<" in them is not taken for the start of one.
    ExamData::setData(ExamPaper::fromWebForm(json(R"({"questions": [
        {"question_type": 1, "answers": [{"answer_context": "<p>x</p>", "right_flag": "1"}]},
        {"question_type": "3", "answers": [{"answer_context": "<p>x<sup>2</sup></p>"}, {"answer_context": "a < b"}]}]})")));
    const auto questions = ExamData::getQuestionList();
    ASSERT_EQ(questions.size(), 2u);
    EXPECT_EQ(questions[0]->answers[0].answer_context, "<p>x</p>");
    EXPECT_TRUE(questions[0]->answers[0].right_flag);
    EXPECT_EQ(questions[1]->index, 1);
    EXPECT_EQ(questions[1]->answers[0].answer_context, "x2");
    EXPECT_EQ(questions[1]->answers[1].answer_context, "a < b");
}

TEST(ExamData, ClearingFreesBytesAndShownClipsOfAPaperThatIsStillHeld) {
    // Both 255 and -1 stand for the byte FF, since only the low eight bits count.
    const auto paper = ExamPaper::fromLegacyForm(
        json(R"({"questions": [{"id": 7, "dataSwf": [255, -1]}, {"id": 8, "dataSwf": [1]}]})"));
    ExamData::setData(paper);
    EXPECT_EQ(paper->questions[0]->dataClip_pad, QByteArray("\xFF\xFF"));
    const auto page = make<Node>();
    // The first clip hangs in a page and the second has no parent. Clearing takes the first off
    // its page and lets go of it, but leaves the second with its question.
    paper->questions[0]->pageClip = page->add<Clip>();
    paper->questions[1]->pageClip = make<Clip>();

    ExamData::clearData();
    EXPECT_TRUE(ExamData::getQuestionList().empty());
    EXPECT_EQ(page->childCount(), 0);
    EXPECT_FALSE(paper->questions[0]->pageClip);
    EXPECT_TRUE(paper->questions[1]->pageClip);
    EXPECT_TRUE(paper->questions[1]->dataClip.isEmpty());
}

TEST(ClassData, AnnouncesOnlyRealChangesOfRights) {
    Owner listener;
    QStringList notices;
    for (const auto *type : {ClassData::IM_POWER_CHANGE, ClassData::MIC_POWER_CHANGE})
        ClassData::Dis.on(type, &listener, [&](Event &event) { notices << event.type(); });

    // None of the calls up to the first check may be announced, whether they come before a full
    // record, repeat the present status or pass a status such as 2.
    ClassData::setIMPower(1);
    ClassData::SetData(ClassRecord(Value::list({"a short record"})));
    ClassData::setMicPower(1);
    // The rights are the record's element 14, counted from 0. The two statuses run opposite ways:
    // 0 allows messages but forbids speaking.
    ClassData::SetData(ClassRecord(json(R"([0,0,0,0,0,0,0,0,"2",0,0,0,0,0,{"msgStatus": "0", "micStatus": 0}])")));
    ClassData::setIMPower(0);
    ClassData::setMicPower(2);
    EXPECT_EQ(notices, QStringList());
    EXPECT_TRUE(ClassData::getIMPower());
    EXPECT_EQ(ClassData::Data->kind(), ClassRecord::Kind::Unknown);

    // 7 and 3 are ignored, so each right is announced once, for the 1 that follows.
    ClassData::setIMPower(7);
    ClassData::setIMPower(1);
    ClassData::setMicPower(3);
    ClassData::setMicPower(1);
    EXPECT_EQ(notices, (QStringList{"im_power_change", "mic_power_change"}));
    EXPECT_FALSE(ClassData::getIMPower());
    EXPECT_TRUE(ClassData::getMicPower());
}

TEST(ClassData, TheSpeakingRightIsOffOnlyForAStatusThatReadsAsZero) {
    // The status is not cut to a whole number, or 0.5 would switch the right off. Text that is no
    // number and a missing status both leave it on.
    const std::pair<const char *, bool> cases[] = {
        {R"({"micStatus": 0})", false},   {R"({"micStatus": "0"})", false}, {R"({"micStatus": 0.5})", true},
        {R"({"micStatus": "on"})", true}, {R"({"micStatus": 1})", true},    {"{}", true},
    };
    for (const auto &[rights, speaks] : cases) {
        ClassData::SetData(ClassRecord(json(QString("[0,0,0,0,0,0,0,0,2,0,0,0,0,0,%1]").arg(rights).toUtf8())));
        EXPECT_EQ(ClassData::getMicPower(), speaks) << rights;
    }
    ClassData::cearCache();
}

TEST(UnsentAnswers, ReturnOnlyToTheSameAccountAndLesson) {
    // Stands for opening a lesson: it signs the account in, tracks a fresh question under the
    // lesson id in element 4 of the record, and returns the question with any answer kept for that
    // pair.
    const auto open = [](int accountId, int lessonId) {
        AccountData::Data = Value::record();
        AccountData::setAccountID(accountId);
        auto question = make<ExamQuestion>();
        UnsentAnswers::track(ClassRecord(Value::list({"", 0, 0, 0, lessonId})), {question});
        return question;
    };
    // The returned reference ends with this statement, so from here on the answer lives only in
    // what UnsentAnswers keeps.
    open(1, 10)->answer = {"B"};
    EXPECT_FALSE(open(2, 10)->isAnswered());
    EXPECT_FALSE(open(1, 11)->isAnswered());
    EXPECT_EQ(open(1, 10)->answerText(), "B");

    UnsentAnswers::forgetOthers(); // at a login of the same student
    // A weak pointer does not keep the question alive, so it can show when UnsentAnswers lets go
    // of it.
    const std::weak_ptr<ExamQuestion> kept = open(1, 10);
    EXPECT_EQ(kept.lock()->answerText(), "B");
    AccountData::setAccountID(2);
    UnsentAnswers::forgetOthers(); // at another student's
    EXPECT_TRUE(kept.expired()) << "nothing of the first student stays in memory";
    EXPECT_FALSE(open(1, 10)->isAnswered());
}

TEST(AnswerPhoto, UploadIsFittedIntoTheLandscapeBoxOnWhite) {
    // The box is 1920 by 1080. A photo of 2000 by 3000 shrinks by 0.36 to 720 by 1080, and a small
    // one is enlarged to fill the box. The last one would be 0.384 high and is held at 1.
    const std::pair<QSize, QSize> cases[] = {
        {{2000, 3000}, {720, 1080}}, {{640, 480}, {1440, 1080}}, {{5000, 1}, {1920, 1}}};
    for (const auto &[taken, sent] : cases) {
        QImage photo(taken, QImage::Format_ARGB32);
        photo.fill(Qt::transparent);
        const auto upload = Images::decode(AnswerPhoto::forUpload(photo));
        EXPECT_EQ(upload.size(), sent);
        // The transparent fill is black underneath, so a light pixel proves that white was laid
        // under the photo.
        EXPECT_GT(qGray(upload.pixel(0, 0)), 250);
    }
}

TEST(AnswerPhoto, AWidePhotoIsTurnedToFillTheScreenUnlessItIsToStayAsItIs) {
    QImage photo(400, 300, QImage::Format_ARGB32);
    photo.fill(Qt::white);
    const QRectF screen{0, 0, 1080, 1920};
    // Turned, the photo is 300 by 400 and grows 3.6 times to the screen's width. Left as it is, it
    // grows only 2.7 times.
    EXPECT_EQ(AnswerPhoto::fitted(photo, screen)->localBounds().size(), QSizeF(1080, 1440));
    EXPECT_EQ(AnswerPhoto::fitted(photo, screen, AnswerPhoto::Turn::Never)->localBounds().size(), QSizeF(1080, 810));
}

} // namespace

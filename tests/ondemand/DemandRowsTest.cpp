/*
 * Lays out single lesson rows of three kinds in a real list and measures what they show. A test
 * calls showRow with a record, which replaces the list of the call before, and then looks labels
 * up by their exact text. Boxes are taken relative to the list, so the expected distances do not
 * depend on the size of the window. The tests cover line spacing, price texts, uncut teacher lines
 * and the place of the play count.
 */
#include "ondemand/DemandHistoryListItem.h"
#include "ondemand/FastDemandLessonList.h"
#include "ondemand/FastOroPointList.h"
#include "platform/display/TextField.h"
#include "support/AppTest.h"
#include "widgets/RecycledList.h"

#include <QDateTime>

namespace {

class DemandRows : public AppTest {
protected:
    template <class Row, class... Args>
    void showRow(const Value &record, Args... args) {
        // The arguments are captured by copy, as the list keeps the factory and calls it after
        // showRow's parameters may be gone.
        const auto makeRow = [args...] { return make<Row>(args...); };
        // Without this the labels of the row before would still be on the page, and app.shows
        // could find an old price.
        if (list)
            list->removeFromParent();
        list = place<RecycledList>({}, ListOptions{.size = {1080, 1920}, .makeRow = makeRow});
        list->setRecords({record});
        app.settle();
    }

    // A missing label is a failure but does not stop the test, so callers must be ready for null.
    [[nodiscard]] Ref<TextField> labelOf(const QString &text) const {
        for (const auto &node : list->subtree()) {
            if (const auto label = std::dynamic_pointer_cast<TextField>(node); label && label->text() == text)
                return label;
        }
        ADD_FAILURE() << "no label " << text.toStdString();
        return nullptr;
    }

    // The label's box in the list, in design units.
    [[nodiscard]] QRectF boxOf(const QString &text) const {
        const auto label = labelOf(text);
        return label ? (label->globalTransform() * list->globalTransform().inverted()).mapRect(label->localBounds())
                     : QRectF();
    }

    // Null until the first showRow; labelOf and boxOf need it set.
    Ref<RecycledList> list;
};

Value savedLesson(const Value &price) {
    // The pay date is made from local time, so the day reads 2016-3-5 in any time zone when shown
    // in local time.
    return Value::record({{"lessonId", 1},
                          {"lessonName", "通分"},
                          {"member_id", "80101"},
                          {"teacherName", "王晓燕"},
                          {"price", price},
                          {"payDate", QDateTime(QDate(2016, 3, 5), QTime(10, 0)).toMSecsSinceEpoch()}});
}

TEST_F(DemandRows, HistoryRowStandsItsFourLinesAsOneCentredBlock) {
    showRow<DemandHistoryListItem>(savedLesson(8));
    const QRectF lines[] = {boxOf("通分"), boxOf("80101 王晓燕"), boxOf("2016-3-5"), boxOf("￥8.00")};
    const qreal gaps[] = {15, 23, 31};
    for (int index = 0; index < 3; ++index)
        EXPECT_DOUBLE_EQ(lines[index + 1].top() - lines[index].bottom(), gaps[index]) << index;
    // The row is 298 high and the space above the first line equals that below the last: a block
    // from 40 would have to end at 258.
    EXPECT_DOUBLE_EQ(lines[0].top(), 298 - lines[3].bottom());
}

TEST_F(DemandRows, HistoryAndListRowsAreFreeOnlyForAPriceOfNothing) {
    // Zero counts as free in any spelling, even "0.00", while a negative price is still shown as a
    // price.
    const std::pair<Value, QString> cases[] = {
        {0, "免费"}, {"0", "免费"}, {"0.00", "免费"}, {-5, "￥-5.00"}, {12.5, "￥12.50"}};
    for (const auto &[price, shown] : cases) {
        showRow<DemandHistoryListItem>(savedLesson(price));
        EXPECT_TRUE(app.shows(shown)) << shown.toStdString();
        showRow<FastDemandLessonList>(savedLesson(price), Separator::Bottom, FastDemandLessonList::Covers::AtRest);
        EXPECT_TRUE(app.shows(shown)) << shown.toStdString();
    }
    // Reads the row left by the last pass of the loop, which is a FastDemandLessonList; the
    // history row has a single space here.
    EXPECT_TRUE(app.shows("80101  王晓燕")) << "the on-demand list parts the two by two spaces";
}

// The teacher line stands in its width as it is, with no "…" where it runs out.
TEST_F(DemandRows, TeacherLinesAreNeverCut) {
    auto lesson = savedLesson(8);
    lesson.set("teacherName", QString(40, u'王'));
    showRow<DemandHistoryListItem>(lesson);
    const auto history = "80101 " + QString(40, u'王');
    // Stops the test here if the label is missing, since the next line dereferences it. text() is
    // what was set and shownText() what is drawn, so a cut would show up as a difference between
    // the two.
    ASSERT_TRUE(labelOf(history));
    EXPECT_EQ(labelOf(history)->shownText().text, history);

    showRow<FastDemandLessonList>(lesson, Separator::Bottom, FastDemandLessonList::Covers::AtRest);
    const auto catalogue = "80101  " + QString(40, u'王');
    ASSERT_TRUE(labelOf(catalogue));
    EXPECT_EQ(labelOf(catalogue)->shownText().text, catalogue);

    lesson.remove("member_id"); // the name alone, with nothing before it
    showRow<FastDemandLessonList>(lesson, Separator::Bottom, FastDemandLessonList::Covers::AtRest);
    EXPECT_TRUE(labelOf(QString(40, u'王')));
}

Value partnerLesson(const Value &price) {
    const auto lesson = Value::record({{"name", "分数"}, {"create_user", "王晓燕"}, {"play_count", 7}});
    // An undefined price leaves the key out altogether, which the row treats differently from a
    // null one.
    if (!price.isUndefined())
        lesson.set("price", price);
    return lesson;
}

TEST_F(DemandRows, PartnerRowSpacesItsLinesEvenlyAndKeepsThePlaysClearOfAnyPrice) {
    showRow<FastOroPointList>(partnerLesson("12.5"));
    const auto name = boxOf("分数");
    const auto author = boxOf("王晓燕");
    const auto price = boxOf("￥12.5");
    EXPECT_DOUBLE_EQ(name.top(), 52);
    EXPECT_DOUBLE_EQ(author.center().y(), 152);
    // The author's middle is fixed at 152 and the price follows at the same gap as between name
    // and author.
    EXPECT_DOUBLE_EQ(price.top() - author.bottom(), author.top() - name.bottom());
    EXPECT_DOUBLE_EQ(boxOf("点播次数：7").left(), 564);

    // Twenty digits reach past 564, where the play count stands for a short price, so it has to
    // move right.
    showRow<FastOroPointList>(partnerLesson(QString(20, u'9')));
    EXPECT_GT(boxOf("点播次数：7").left(), boxOf("￥" + QString(20, u'9')).right()) << "a long price pushes it on";
}

TEST_F(DemandRows, PartnerRowReadsAnEmptyPriceAsFreeAndShowsNoneForAMissingOne) {
    // This row prints a price as it came, "1.005" and not two decimals. Empty text and null read
    // as free.
    const std::pair<Value, QString> cases[] = {
        {0, "免费"}, {"0", "免费"}, {"", "免费"}, {nullptr, "免费"}, {"1.005", "￥1.005"}};
    for (const auto &[price, shown] : cases) {
        showRow<FastOroPointList>(partnerLesson(price));
        EXPECT_TRUE(app.shows(shown)) << shown.toStdString();
    }
    // With the key missing there is neither a price nor the word for free.
    showRow<FastOroPointList>(partnerLesson(Value()));
    EXPECT_FALSE(app.shows("￥"));
    EXPECT_FALSE(app.shows("免费"));
}

} // namespace

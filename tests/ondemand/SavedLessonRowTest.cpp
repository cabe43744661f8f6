/*
 * Shows saved lessons in the history row and in the on-demand row and checks their layout and
 * price texts. showRow builds a fresh list around one record and lets it settle; boxOf then finds
 * a label by its exact text and gives its box relative to that list. Both work on the list member,
 * so a row has to be shown before anything is measured.
 */
#include "ondemand/DemandHistoryListItem.h"
#include "ondemand/FastDemandLessonList.h"
#include "platform/display/TextField.h"
#include "support/AppTest.h"
#include "widgets/RecycledList.h"

#include <QDateTime>

namespace {

class SavedLessonRow : public AppTest {
protected:
    template <class Row, class... Args>
    void showRow(const Value &record, Args... args) {
        // Copies the arguments into the factory, which the list may call again whenever it needs a
        // row.
        const auto makeRow = [args...] { return make<Row>(args...); };
        // Takes the row before off the page, so that a text found afterwards belongs to the new
        // one.
        if (list)
            list->removeFromParent();
        list = place<RecycledList>({}, ListOptions{.size = {1080, 1920}, .makeRow = makeRow});
        list->setRecords({record});
        app.settle();
    }

    // The label's box in the list, in design units.
    [[nodiscard]] QRectF boxOf(const QString &text) const {
        for (const auto &node : list->subtree()) {
            // Nodes that are no text fields give a null cast and are passed over.
            if (const auto label = std::dynamic_pointer_cast<TextField>(node); label && label->text() == text)
                return (label->globalTransform() * list->globalTransform().inverted()).mapRect(label->localBounds());
        }
        ADD_FAILURE() << "no label " << text.toStdString();
        // An empty box lets the test go on to its other checks after the failure is noted.
        return {};
    }

    Ref<RecycledList> list;
};

Value savedLesson(const Value &price) {
    return Value::record({{"lessonId", 1},
                          {"lessonName", "通分"},
                          {"member_id", "80101"},
                          {"teacherName", "王晓燕"},
                          {"price", price},
                          {"payDate", QDateTime(QDate(2016, 3, 5), QTime(10, 0)).toMSecsSinceEpoch()}});
}

TEST_F(SavedLessonRow, StandsItsFourLinesAsOneCentredBlock) {
    showRow<DemandHistoryListItem>(savedLesson(8));
    const QRectF lines[] = {boxOf("通分"), boxOf("80101 王晓燕"), boxOf("2016-3-5"), boxOf("￥8.00")};
    const qreal gaps[] = {15, 23, 31};
    for (int index = 0; index < 3; ++index)
        EXPECT_DOUBLE_EQ(lines[index + 1].top() - lines[index].bottom(), gaps[index]) << index;
    // Equal space above and below in a row 298 high.
    EXPECT_DOUBLE_EQ(lines[0].top(), 298 - lines[3].bottom());
}

TEST_F(SavedLessonRow, IsFreeOnlyForAPriceOfNothing) {
    // The text "0.00" is zero and so free; -5 is not, and keeps its sign behind the currency mark.
    const std::pair<Value, QString> cases[] = {
        {0, "免费"}, {"0", "免费"}, {"0.00", "免费"}, {-5, "￥-5.00"}, {12.5, "￥12.50"}};
    for (const auto &[price, shown] : cases) {
        showRow<DemandHistoryListItem>(savedLesson(price));
        EXPECT_TRUE(app.shows(shown)) << shown.toStdString();
        showRow<FastDemandLessonList>(savedLesson(price), Separator::Bottom, FastDemandLessonList::Covers::AtRest);
        EXPECT_TRUE(app.shows(shown)) << shown.toStdString();
    }
    // The loop ends on the on-demand row, so that is the one still showing.
    EXPECT_TRUE(app.shows("80101  王晓燕")) << "the on-demand list parts the two by two spaces";
}

} // namespace

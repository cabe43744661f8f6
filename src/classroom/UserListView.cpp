/*
 * Asks for the lesson's members on entry and lays the answer out as a grid. `init` builds the
 * empty list and the bar, `entered` registers for the answer and sends the request, and
 * `showMembers` cuts the answer into records for the rows. Each `MemberRow` fills its cells from
 * one such record, and has the heads fetched separately, in `loadPictures`.
 */
#include "classroom/UserListView.h"

#include "classroom/UserListBox.h"
#include "core/base/LanguageManager.h"
#include "core/net/SocketManager.h"
#include "exams/ClassData.h"
#include "widgets/RecycledList.h"
#include "widgets/TopBar.h"

namespace {

constexpr int kColumns = 6;
// Six cells of 295 take 1770 of the 1920 units across, which leaves 75 on either side.
constexpr qreal kGridLeft = 75;
constexpr qreal kGridTop = 36;
// The view is in landscape, so its width is `AppHeight`. The area ends at 101 + 979 = 1080.
constexpr QRectF kGridArea{0, 101, qorin::AppHeight, 979};

// Its record is a list of up to six members. The grid's top margin lies within each row, so that the content ends
// with the last row's 320 units.
class MemberRow final : public ListRow {
public:
    MemberRow() : ListRow({kGridArea.width(), UserListBox::kSize.height()}, Separator::None) {
        setClickEnable(false);
        for (int column = 0; auto &cell : _cells)
            cell = addAt<UserListBox>({kGridLeft + column++ * UserListBox::kSize.width(), kGridTop});
    }

private:
    void showList() override {
        for (int column = 0; column < kColumns; ++column) {
            // A row can be given another record later, so visibility is set both ways: after a
            // full row, a record of two members hides the last four cells.
            _cells[column]->setVisible(column < _data.size());
            _cells[column]->show(_data[column].as<ClassMember>());
        }
    }

    void loadPictures() override {
        for (int column = 0; column < _data.size(); ++column)
            _cells[column]->loadHead();
    }

    std::array<Ref<UserListBox>, kColumns> _cells;
};

} // namespace

void UserListView::init() {
    View::init();
    drawBackground(StyleConfig::C0, Qt::Horizontal);
    _grid = addAt<RecycledList>(kGridArea.topLeft(), ListOptions{.size = kGridArea.size(),
                                                                 .makeRow = make<MemberRow>,
                                                                 .refresh = std::nullopt,
                                                                 .backTopAfter = std::nullopt,
                                                                 .fastRun = false});
    _topBar = add<TopBar>(
        LanguageManager::getString("UserListViewTitleTxt"),
        TopBarOptions{
            .onBack = {this, &UserListView::close}, .size = TopBar::kLandscapeSize, .bold = true, .edgeMargin = 50});
    complate();
}

void UserListView::entered() {
    // Without class data there is no lesson to ask about, and the grid stays empty.
    if (!ClassData::Data)
        return;
    // Registered before the request goes out, so that the answer finds its listener.
    SocketManager::Dis.once(SocketConfig::GET_USER_LIST_PDU_BACK, this, &UserListView::showMembers);
    SocketManager::sendMsg(SocketConfig::GET_USER_LIST_PDU, Value::list({ClassData::Data->lessonId().toText()}));
}

void UserListView::showMembers(const Value &frame) {
    const auto members = ClassMember::presentIn(frame);
    Value::Items rows;
    // 14 members give rows of 6, 6 and 2. No members give no rows, and the bar says "0人".
    for (const auto &member : members) {
        // The test for emptiness must come first, as `back()` needs an element.
        if (rows.empty() || rows.back().size() == kColumns)
            rows.push_back(Value::list());
        rows.back().push(Value::object(member));
    }
    _grid->setRecords(std::move(rows));
    _topBar->addText(QString("%1人").arg(members.size()), {});
}

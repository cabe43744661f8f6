// The student's past lessons, with a search, a subject filter and deletion. A row opens the lesson's detail, which
// leads on to the review of its paper.
#pragma once

#include "classroom/BookedLessons.h"
#include "core/shell/View.h"

class BaseScreenArea;
class BaseSearchBox;
class RecycledList;
class TopBar;

class MyReviewList final : public View {
public:
    static constexpr auto ModName = "MyReviewList";

    explicit MyReviewList(Value param);

    void init() override;
    void entered() override;
    void destory() override;

private:
    enum class Load { First, Refresh };

    void addList();
    void addBars();

    void load(Load how, BookedLessons::Kind kind = BookedLessons::Kind::Booked);
    void takeLessons(const Value::Items &lessons);
    void showLessons(std::optional<int> subjectId = std::nullopt);

    void toggleFilter();
    void closeFilter();
    void beginEditing();
    void deleteLessons(const Value::Items &lessons);
    void onDeleteBack(const Value &reply);

    void openDetail(const Value &record);
    void goBack();

    int _accountId;
    Value::Items _lessons;
    bool _holdsDeleted = false; // from a deletion until the lessons have been loaded again
    Ref<RecycledList> _list;
    Ref<BaseSearchBox> _search;
    Ref<BaseScreenArea> _filter;
    Ref<TopBar> _bar;
    Ref<Node> _editButton;
    Ref<Node> _filterButton;
};

// A teacher's page, and its twin for guests: a header that folds away, and tabs for the introduction, the live lessons
// and the on-demand lessons. The parameter record names the teacher's `account`, and may hold `hideNav` and the member
// number.
#pragma once

#include "core/net/HttpManager.h"
#include "core/shell/View.h"
#include "teachers/CollapsingHeader.h"
#include "teachers/DemandLesson.h"
#include "teachers/LessonList.h"
#include "teachers/TeacherActionBar.h"
#include "teachers/TeacherIntro.h"
#include "widgets/BaseBtnGroup.h"
#include "widgets/RecycledList.h"

// Until a successful reply has come, the parts held by Ref are null and _teacher is empty. Methods
// that use them may therefore run only from onGetTeacherInfo onwards.
class TeacherDetailsViewBase : public View {
public:
    void init() override;
    void entered() override;

protected:
    // What differs between the two pages, besides following.
    struct Ways {
        // Also compared with the name of the view below in liesOnDetailOf, so it must match that
        // screen's name exactly.
        QString lessonDetail; // screen names
        QString demandDetail;
        // Passed on to the collapsing header as its blocksInput option.
        bool slideBlocksInput;
        bool backTopUnfolds;
    };

    TeacherDetailsViewBase(QString modName, Value param, Ways ways);

    // Called by the action bar. An implementation that changes the follow mark has to call
    // showFollowState afterwards, as the bar does not follow the data by itself.
    virtual void onLikeBtnClick() = 0;

    [[nodiscard]] QString account() const { return param()["account"].toText(); }
    // Filled by the reply, so it is of use only after onGetTeacherInfo.
    [[nodiscard]] const TeacherRecord &teacher() const { return _teacher; }
    void showFollowState();

private:
    void queryDetailsData();
    void onGetTeacherInfo(const Value &reply);

    // Runs before the three show methods, which put their parts into its panel.
    void buildPanel();
    void showTeacherInfo();
    void showLiveLesson();
    void showDemandLesson();
    [[nodiscard]] Ref<RecycledList> addLessonList(std::function<Ref<ListRow>()> makeRow, const QString &emptyText,
                                                  bool picturesAtScrollEnd);
    void resizeLists(bool lessonsFolded, bool introFolded);

    [[nodiscard]] Scroll &shownList() const;
    void onTabelChange();

    void updateLiveLessons();
    void liveItemClick(const Value &record);
    void itemClick(const Value &record);
    [[nodiscard]] bool liesOnDetailOf(int lessonId) const;
    void onShowShareArea();
    void onBackBtnClick();

    Ways _ways;
    TeacherRecord _teacher;
    Ref<CollapsingHeader> _contentPanel;
    Ref<BaseBtnGroup> _tabs;
    Ref<TeacherIntro> _intro;
    Ref<Scroll> _infoScroll;
    Ref<RecycledList> _liveList;
    Ref<RecycledList> _demandList;
    // Exists from construction, because the row factories copy the pointer. Clear the memo rather
    // than replace it, or existing rows would keep the old one.
    std::shared_ptr<LessonList::Memo> _liveMemo = std::make_shared<LessonList::Memo>();
    std::shared_ptr<DemandLesson::Memo> _playLines = std::make_shared<DemandLesson::Memo>();
    Ref<TeacherActionBar> _actionBar;
};

class TeacherDetailsView final : public TeacherDetailsViewBase {
public:
    static constexpr auto ModName = "TeacherDetailsView";

    explicit TeacherDetailsView(Value param);

private:
    void onLikeBtnClick() override;
    // Calls onSuccess for a successful reply only and then redraws the follow button.
    void send(HttpManager::Request request, void (TeacherDetailsView::*onSuccess)(const Value &reply));
    void onFollowed(const Value &reply);
    void onUnfollowed(const Value &reply);
};

class NoLoginTeacherDetailsView final : public TeacherDetailsViewBase {
public:
    static constexpr auto ModName = "NoLoginTeacherDetailsView";

    explicit NoLoginTeacherDetailsView(Value param);

private:
    void onLikeBtnClick() override;
};

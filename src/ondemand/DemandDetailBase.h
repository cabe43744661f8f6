// What the student's and the guest's on-demand detail share: loading the lesson and its paper, showing both, the way
// to the replay and to the teacher, and the way back. The parameter is the opener's `DemandRecord`, which may also hold
// the functions `update` and `onBack`.
#pragma once

#include "core/net/HttpManager.h"
#include "core/shell/View.h"
#include "exams/ExamPaper.h"
#include "ondemand/DemandDetailRecord.h"
#include "ondemand/DemandPlayRules.h"
#include "ondemand/LessonDemandDetailsData.h"
#include "review/ReviewPlayer.h"

class BarTool;
class BaseBtn;
class DemandCover;
class DemandSheet;
class ExamLoader;

class DemandDetailBase : public View {
public:
    void init() override;
    void entered() override;
    void revealed() override;
    void destory() override;
    [[nodiscard]] StripHints stripHints() const override;

protected:
    static constexpr int kGuestAccountId = -1;
    static constexpr auto kWaitTime = 5s;

    struct Options {
        bool asGuest = false;
        QString teacherPage; // the screen's name
    };

    DemandDetailBase(QString modName, Value param, Options options);

    // The first step of loading. The steps end in `queryDetails`.
    virtual void load() = 0;
    virtual void play(PlayControl control) = 0;
    virtual void collectionBtnClick() = 0;

    // A failure shows the error box, whose tap sends the request again.
    void sendLoadStep(const HttpManager::Request &request);
    void queryDetails();

    [[nodiscard]] const DemandDetailRecord &lesson() const { return _lesson; }
    [[nodiscard]] const LessonDemandDetailsData &lessonModel() const { return _lessonModel; }
    // Null until it has been loaded.
    [[nodiscard]] const Ref<ExamPaper> &paper() const { return _paper; }
    [[nodiscard]] int pageIndex() const;
    // All but the play records.
    [[nodiscard]] PlayState playState() const;

    // The caller adds its time-out and callbacks.
    [[nodiscard]] HttpManager::Request countRequest() const;
    void showCountedPlay();
    // Plays every explained question unless the options name some.
    void openReplay(ReviewPlayer::Options options);
    void setOwned();
    void setCollected(bool collected);

private:
    void addBar();
    void onCoverLoaded();
    void showMainLabel();
    void setCollectionState(bool collected);
    void isDemandButtonEnable();

    void onDetailsBack(const Value &reply);
    void loadPaper();
    void keepPaper(const Ref<ExamPaper> &paper);
    void showPanels();

    [[nodiscard]] int accountId() const;
    void onShowShareArea();
    void teacherDeatail();
    void onBackBtnClick();

    Options _options;
    DemandDetailRecord _item;   // the opener's
    DemandDetailRecord _lesson; // the item, until the service has sent its record
    LessonDemandDetailsData _lessonModel;
    Ref<ExamPaper> _paper;
    bool _isKnownUncollected = false; // the service has said so

    Ref<DemandCover> _cover;
    Ref<DemandSheet> _sheet;
    Ref<BarTool> btn_collection;
    Ref<BaseBtn> btn_demand;
    Ref<ExamLoader> _loader;
};

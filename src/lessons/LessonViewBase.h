// The lessons tab, as students and guests share it: a switch between the live timetable and the on-demand entrance,
// one advert banner that goes along to whichever shows, and the ways from both to other screens.
#pragma once

#include "core/shell/View.h"
#include "lessons/AdvertUpdate.h"
#include "lessons/DemandPage.h"
#include "lessons/LivePage.h"

class NavBtn;

class LessonViewBase : public View {
public:
    void init() override;
    void entered() override;
    void revealed() override;
    void destory() override;

protected:
    struct Options {
        QString lessonDetail; // the names of the screens that the tab opens
        QString demandDetail;
        QString demandList;
        bool asGuest = false;
        bool opensOnDemand = false;
    };

    LessonViewBase(QString modName, Value param, Options options);

private:
    void buildPages();
    void buildTopBar();
    void showPage(TabPage &page);
    void openSearch();
    void openFilter();
    void openDemandList(const Value &action);

    Options _options;
    Ref<TopBar> _topBar;
    Ref<BaseText> _filterLabel;
    Ref<NavBtn> _firstSegment;
    Ref<LivePage> _live;
    Ref<DemandPage> _demand;
    TabPage *_shown = nullptr;
    Ref<AdScroll> _banner;
    AdvertUpdate _adverts;
};

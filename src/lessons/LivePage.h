// The live page of the lessons tab: the whole timetable under the stage tabs, filtered in memory.
#pragma once

#include "core/net/HttpManager.h"
#include "lessons/TabPage.h"
#include "lessons/Timetable.h"
#include "widgets/BaseBtnGroup.h"
#include "widgets/RecycledList.h"

struct LivePageOptions {
    bool asGuest = false;
    bool startsAfresh = false; // the first showing asks the service even when a timetable is cached
};

class LivePage final : public TabPage {
public:
    explicit LivePage(const LivePageOptions &options);

    void adoptBanner(const Ref<Node> &banner) override { _header->adopt(banner); }
    void showCached() override;
    void load() override;

    [[nodiscard]] int stage() const { return _stageTabs->dealBoxIndex(); }
    // Takes the result of the filter screen.
    void applyFilter(const Value &result);
    // The text narrows the list this once: the next filtering does not apply it.
    void search(const QString &text);
    // Brings the rows up to date with the student's bookings.
    void setLiveItemState();

private:
    [[nodiscard]] HttpManager::Request timetableRequest();
    void queryLiveLesson();
    void reQueryLiveLesson();
    void onGetLessonList(const Value &reply);

    [[nodiscard]] qreal rowsTop() const { return _stageTabs->bottom() + kRowsGap; }
    void onStageTab();
    void onRowTap(const Value &record);
    void showLiveData(qreal position, const QString &search = {});

    static constexpr qreal kRowsGap = 2;

    LivePageOptions _options;
    Ref<RecycledList> _list;
    Ref<Node> _header;
    Ref<BaseBtnGroup> _stageTabs;
    Value::Items _timetable;
    int _grade = 0;
    int _subject = 0;
};

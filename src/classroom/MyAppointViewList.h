// The live lessons that the student has booked, with a search. A row opens the lesson's detail, which alone changes a
// booking. The parameter may hold {update}, which runs when the student goes back.
#pragma once

#include "classroom/AppointLesson.h"
#include "core/net/HttpManager.h"
#include "core/shell/View.h"
#include "widgets/RecycledList.h"

class MyAppointViewList final : public View {
public:
    static constexpr auto ModName = "MyAppointViewList";

    explicit MyAppointViewList(Value param);

    void init() override;
    void entered() override;
    void destory() override;

private:
    [[nodiscard]] HttpManager::Request request();
    void queryPointData();
    void refMyLessonData();

    [[nodiscard]] Value::Items filterData(const QString &text) const;
    void showData(qreal position = 0);
    void dropStaleMarks() const;

    void openSearch();
    void openDetail(const Value &record);
    void goBack();

    int _accountId;
    Value::Items _resData;
    Ref<AppointLesson::Looks> _looks = make<AppointLesson::Looks>();
    Ref<RecycledList> _list;
};

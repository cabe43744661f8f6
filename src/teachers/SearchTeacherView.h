// The teachers tab, and its twin for guests. It fetches all teachers once and narrows them down on the device: by
// stage, by name, and by the subject chosen on the filter screen.
#pragma once

#include "core/net/HttpManager.h"
#include "core/shell/View.h"
#include "widgets/BaseBtnGroup.h"
#include "widgets/RecycledList.h"

class SearchTeacherViewBase : public View {
public:
    void init() override;
    void entered() override;

protected:
    using View::View;

    // The request's fields that say who is asking.
    [[nodiscard]] virtual Value asker() const = 0;
    [[nodiscard]] virtual QString teacherPageName() const = 0;
    virtual void rememberPosition(qreal /*position*/) {}

private:
    void buildStageTabs();
    void buildList();

    [[nodiscard]] HttpManager::Request listRequest();
    void load();
    void refresh();
    void onListBack(bool hasList);

    // The subjects apply to this one rebuild.
    void readyTeacherData(const QList<int> &subjectIds = {});
    void setEmptyText(const QString &key);
    void openSearch();
    void onScreenResult(const Value &result);
    void openTeacher(const Value &teacher);

    Ref<BaseBtnGroup> _stageTabs;
    Ref<RecycledList> _list;
};

class SearchTeacherView final : public SearchTeacherViewBase {
public:
    static constexpr auto ModName = "SearchTeacherView";

    explicit SearchTeacherView(Value param) : SearchTeacherViewBase(ModName, std::move(param)) {}

    // A teacher's page that was reopened after a login may not know that it lies on this tab.
    void revealed() override;

private:
    [[nodiscard]] Value asker() const override;
    [[nodiscard]] QString teacherPageName() const override;
    void rememberPosition(qreal position) override;
};

class NoLoginSearchTeacherView final : public SearchTeacherViewBase {
public:
    static constexpr auto ModName = "NoLoginSearchTeacherView";

    explicit NoLoginSearchTeacherView(Value param) : SearchTeacherViewBase(ModName, std::move(param)) {}

private:
    [[nodiscard]] Value asker() const override;
    [[nodiscard]] QString teacherPageName() const override;
};

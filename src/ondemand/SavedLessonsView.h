// The list behind both the viewing history and the collection: searched, paged, with new marks, and with deleting by a
// swipe or in the edit mode. The parameter's `update` is called once when the student goes back.
#pragma once

#include "ondemand/PagedListView.h"
#include "ondemand/SavedLesson.h"
#include "widgets/BaseSearchBox.h"
#include "widgets/TopBar.h"

class SavedLessonsView : public PagedListView {
public:
    void init() override;
    void entered() override { startOver(_options.emptyKey); }

protected:
    struct Options {
        QString titleKey;
        QString emptyKey;   // of the tip for a list that is empty from the start
        QString emptiedKey; // and for one whose last row has been deleted
        QString marksFile;
    };

    SavedLessonsView(QString modName, Value param, Options options)
        : PagedListView(std::move(modName), std::move(param)), _options(std::move(options)) {}

    [[nodiscard]] const QString &searchText() const { return _search->nowText(); }

    // The records of a reply that is no refusal, in the shape of `SavedLesson`.
    [[nodiscard]] virtual Value::Items lessonsOf(const Value &reply) const = 0;
    // The address and the body; the ids are joined by ",".
    [[nodiscard]] virtual HttpManager::Request removeRequest(const QString &lessonIds) const = 0;
    virtual void open(const SavedLesson &lesson);
    // Takes the rows of lessons that the service no longer lists away.
    virtual void drop(const Value::Items &records);

private:
    [[nodiscard]] std::optional<Value::Items> recordsOf(const Value &reply) const final;
    void showPage(Fetch fetch, const Value::Items &records) final;
    void onRefused(Fetch fetch) final;

    void buildBars();
    void followList();
    void startOver(const QString &tipKey);
    void itemClick(const Value &record);
    void deleteItems(const Value::Items &records);
    void onBackBtnClick();

    Options _options;
    Ref<TopBar> _bar;
    Ref<Node> _editButton;
    Ref<BaseSearchBox> _search;
};

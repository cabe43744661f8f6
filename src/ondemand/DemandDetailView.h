// An on-demand lesson in full. The student plays its explanations, tries one question of a paid lesson and buys it, as
// `DemandPlayRules` decide, and collects or shares it.
#pragma once

#include "ondemand/DemandDetailBase.h"

class DemandDetailView final : public DemandDetailBase {
public:
    static constexpr auto ModName = "DemandDetailView";

    explicit DemandDetailView(Value param);

private:
    void load() override { queryReadExamIndex(); }
    void queryReadExamIndex();
    void queryPointData();
    void onPointData(const Value &reply);

    void play(PlayControl control) override;
    void countFreePlay(PlayControl control);
    void countPlay();
    void updateReadExamIndex(int questionId, int tries);
    void onRecordAdded(const Value &reply);

    void payfor();
    void registerLesson();
    void onRegistered(const Value &news);

    void collectionBtnClick() override;
    void onCollectionResult(bool collected, const Value &reply);

    std::optional<int> _recordedId; // the question of the first play record
    bool freeCounted = false;       // a free lesson counts once for each opening
};

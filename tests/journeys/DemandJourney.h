// The fixture for the journeys that pass through an on-demand lesson's detail.
#pragma once

#include "core/base/ClientDataManager.h"
#include "standin/school/Records.h"
#include "support/AccountJourney.h"

class DemandJourney : public AccountJourney {
protected:
    static constexpr auto kDetail = "/rest/lesson/detail";
    static constexpr auto kAddRecord = "/rest/demand_record/add";
    static constexpr auto kRegister = "2021";
    static constexpr auto kCount = "2203";
    static constexpr auto kNothingToPlay = "这节课暂时没有可播放的内容";

    standin::DemandLesson &lesson(int id) { return *service.school().demandLesson(id); }
    standin::Student &student() { return *service.school().student(sample::student); }

    // As a list hands it over.
    Value itemOf(int lessonId) {
        auto item = standin::demandRecord(service.school(), lesson(lessonId),
                                          service.school().student(AccountData::accountID()));
        item.set("hideNav", true);
        return item;
    }

    void open(int lessonId) {
        NavManager::pushOverBar(AccountData::isLoggedIn() ? "DemandDetailView" : "NoLoginDemandDetailView",
                                itemOf(lessonId));
        app.settle();
    }

    // Gives the parameter of the replay, which must be on show.
    Value leaveReplay() {
        EXPECT_EQ(app.screen(), "ReviewPlayer");
        auto param = ViewManager::top()->param();
        app.tapNamed("back");
        return param;
    }
};

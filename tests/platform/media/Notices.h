// Collects the notices of a player or a room.
#pragma once

#include "platform/events/Async.h"
#include "support/Loop.h"

#include <gmock/gmock.h>

template <class Notice>
class Notices : public Owner {
public:
    [[nodiscard]] Callback<Notice> listener() {
        return {this, [this](Notice notice) { _seen.push_back(notice); }};
    }

    // Those since the last call, once nothing is pending any more.
    std::vector<Notice> settled() {
        EXPECT_TRUE(runUntil([] { return PendingWork::count() == 0; }));
        return std::exchange(_seen, {});
    }

    [[nodiscard]] bool waitFor(Notice notice) {
        return runUntil([&] { return std::ranges::count(_seen, notice) > 0; });
    }

private:
    std::vector<Notice> _seen;
};

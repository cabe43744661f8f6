// Where the features meet. Each function registers a feature's screens, enrols its models in `ClearCache`, and hands
// earlier features what they need of it.
#pragma once

#include <initializer_list>

namespace Wiring {

void core();
void account();
void exams();
void lessons();
void classroom();
void review();
void ondemand();
void teachers();
void personal();

inline void connectAll() {
    for (const auto connect : {core, account, exams, lessons, classroom, review, ondemand, teachers, personal})
        connect();
}

} // namespace Wiring

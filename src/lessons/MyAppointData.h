// What the list of booked lessons showed last, so that it reopens at the same place without a request.
#pragma once

#include "platform/data/Value.h"

namespace MyAppointData {

// Empty when the list must be asked for, as after a booking or a cancellation.
inline Value::Items dataList;
inline double postion = 0;

inline void cearCache() {
    dataList.clear();
    postion = 0;
}

} // namespace MyAppointData

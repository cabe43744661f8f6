#include "core/session/MyOrderedLessonData.h"

#include "core/base/AccountData.h"
#include "core/base/ClientDataManager.h"

#include <set>

namespace {

std::set<int> lessonIds;

} // namespace

void MyOrderedLessonData::SetData(const Value &bookings) {
    lessonIds.clear();
    for (const auto &booking : bookings.items())
        lessonIds.insert(booking["lessonId"].toInt());
}

void MyOrderedLessonData::AddLesson(int lessonId) {
    lessonIds.insert(lessonId);
    ClientDataManager::addOrderLessonData(lessonId);
}

void MyOrderedLessonData::CancelLesson(int lessonId) {
    if (lessonIds.erase(lessonId) > 0)
        ClientDataManager::cancelOrderLessonData(lessonId);
}

bool MyOrderedLessonData::isOrdered(int lessonId) {
    return lessonIds.contains(lessonId);
}

QList<int> MyOrderedLessonData::getOrderedLessonIds() {
    return {lessonIds.begin(), lessonIds.end()};
}

void MyOrderedLessonData::cearCache() {
    lessonIds.clear();
}

HttpManager::Request MyOrderedLessonData::fetchRequest() {
    return {.url = AppConfig::PDU_ADDRESS,
            .param = Value::record({{"accountID", AccountData::accountID()}}),
            .msgNo = ApiConfig::ORDER_API_MY_ORDERD_LIESSON_MESSAGE,
            .pduId = AppConfig::MY_ORDERED_LESSON_PDU};
}

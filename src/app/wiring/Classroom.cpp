/*
 * Registers the classroom screens, enrols the appointment data for clearing and sets up the class
 * audio.
 */
#include "app/Wiring.h"

#include "account/LoginHooks.h"
#include "classroom/ClassAudio.h"
#include "classroom/ClassCenterView.h"
#include "classroom/ClassView.h"
#include "classroom/ListenView.h"
#include "classroom/MyAppointViewList.h"
#include "classroom/NoLoginClassView.h"
#include "classroom/UserListView.h"
#include "classroom/chat/IMImgView.h"
#include "core/base/ClearCache.h"
#include "core/shell/ViewManager.h"
#include "exams/LiveClass.h"
#include "lessons/MyAppointData.h"

void Wiring::classroom() {
    ViewManager::registerViews<IMImgView>();
    ViewManager::registerViews<MyAppointViewList>();
    ClearCache::add(MyAppointData::cearCache);
    ViewManager::registerViews<ClassView, NoLoginClassView, ClassCenterView, ListenView, UserListView>();
    ClassAudio::Init();
    // Both hooks lead to the same function, so that account and exams code can stop the audio
    // without including a classroom header.
    LoginHooks::silenceClassroom = ClassAudio::stop;
    LiveClass::stopAudio = ClassAudio::stop;
}

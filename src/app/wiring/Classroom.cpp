#include "app/Wiring.h"

#include "classroom/chat/IMImgView.h"
#include "core/shell/ViewManager.h"

void Wiring::classroom() {
    ViewManager::registerViews<IMImgView>();
}

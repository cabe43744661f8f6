/*
 * Cuts and uploads in steps: `entered` builds the crop area, `finish` stores the cut in `_head`,
 * `upload` sends it, and a successful reply hands the same image to `HeadData` and closes the
 * view.
 */
#include "personal/CutHeadImgView.h"

#include "core/base/AccountData.h"
#include "core/base/HeadData.h"
#include "core/base/LanguageManager.h"
#include "core/net/HttpManager.h"
#include "personal/CropArea.h"
#include "platform/media/Images.h"
#include "widgets/PopMessageManager.h"
#include "widgets/TopBar.h"

void CutHeadImgView::init() {
    View::init();
    drawBackground(0);
    add<TopBar>(LanguageManager::getString("CutHeadImgViewTitleTxt"),
                TopBarOptions{.onBack = {this, &CutHeadImgView::close}})
        ->addText("完成", {this, &CutHeadImgView::finish});
    complate();
}

// Scaling a large photo down takes a moment, which would make the entrance stutter.
void CutHeadImgView::entered() {
    _crop = addAt<CropArea>({0, qorin::AppHeight - CropRules::kArea.height()}, param()["bmd"].as<QImage>());
    // The crop area works on its own fitted copy, so the parameter need not hold on to the full
    // photo.
    param().remove("bmd");
}

void CutHeadImgView::finish() {
    // The top bar's button exists from `init` on, before there is a crop area.
    if (!_crop)
        return;
    // Kept in a member because the error callback calls `upload` again and must send the same cut.
    _head = _crop->cut();
    upload();
}

void CutHeadImgView::upload() {
    HttpManager::DoRequest({
        .url = AppConfig::HEAD_UPLOADURL,
        .param = Value::record({{"imgData", Value::bytes(Images::encodePng(_head))}}),
        .msgNo = ApiConfig::UPLOAD_HEAD_IMG_MESSAGE,
        .type = HttpManager::Type::Upload,
        .waitTime = 10s,
        .onReply = {this, &CutHeadImgView::onUploadBack},
        .errorCallback = {this, &CutHeadImgView::upload},
    });
}

void CutHeadImgView::onUploadBack(const Value &reply) {
    if (reply["retCode"] != HttpManager::SUCCESS_CODE)
        return;
    PopMessageManager::addMessage("头像修改成功！");
    HeadData::setHeadData(AccountData::Account(), _head);
    close();
}

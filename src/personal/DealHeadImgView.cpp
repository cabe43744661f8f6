/*
 * Shows the current head picture in a band under the top bar, with two rows below it that request
 * a photo from the library or the camera. A photo that arrives goes straight to the crop view, and
 * the preview is redrawn when `HeadData` announces a change for the account.
 */
#include "personal/DealHeadImgView.h"

#include "core/base/AccountData.h"
#include "core/base/HeadData.h"
#include "core/base/LanguageManager.h"
#include "core/shell/ViewManager.h"
#include "personal/CutHeadImgView.h"
#include "platform/display/Picture.h"
#include "widgets/PhotoSource.h"
#include "widgets/SetListBox.h"
#include "widgets/TopBar.h"

namespace {

constexpr QRectF kPreviewBand{0, 151, qorin::AppWidth, 500};
constexpr qreal kPreviewSide = 340;

void openCrop(const QImage &picture) {
    // `bmd` is the key under which `CutHeadImgView` looks for the photo.
    ViewManager::AddView(CutHeadImgView::ModName, Value::record({{"bmd", Value::object(picture)}}));
}

} // namespace

void DealHeadImgView::init() {
    View::init();
    drawBackground();
    add<TopBar>(LanguageManager::getString("DealHeadImgViewTitleTxt"),
                TopBarOptions{.onBack = {this, &DealHeadImgView::close}});

    const auto asks = [this](Photos::Source source) {
        // The source is captured by value, as the callback runs long after `init` has returned.
        return Callback<>(this, [this, source] {
            PhotoSource::request(source, {this, openCrop}, {}, {}, PhotoSource::Wake::AsItIs);
        });
    };
    const auto library = addAt<SetListBox>(
        kPreviewBand.bottomLeft(), "从相册选一张",
        SetListOptions{.onTap = asks(Photos::Source::Library), .icon = "/res/global/ic_head_album.png"});
    addAt<SetListBox>({0, library->bottom()}, "拍一张照片",
                      SetListOptions{.topLine = true,
                                     .onTap = asks(Photos::Source::Camera),
                                     .icon = "/res/global/ic_head_shoot.png"});

    _preview = add<Picture>();
    _preview->setScale(kPreviewSide / HeadData::kSide);
    _preview->keepAspect();
    showHead();
    HeadData::Dis.on(AccountData::Account(), this, &DealHeadImgView::showHead);
    complate();
}

void DealHeadImgView::showHead() {
    _preview->setImage(HeadData::getHeadData(AccountData::Account()));
    // Centred again after each change, since a new image can differ in size from the last.
    _preview->centreIn(kPreviewBand);
}

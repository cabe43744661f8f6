/*
 * Asks `Photos` for a picture and turns each outcome into one of the caller's callbacks, after a
 * toast for a cancel or a failure. `openMenu` puts an action sheet in front of `request` and ties
 * the closing of the sheet to those callbacks.
 */
#include "widgets/PhotoSource.h"

#include "core/base/LanguageManager.h"
#include "platform/device/Device.h"
#include "widgets/ActionSheet.h"
#include "widgets/PopMessageManager.h"

namespace {

const char *toastKey(Photos::Source source, Photos::Outcome outcome) {
    if (outcome == Photos::Outcome::Cancelled)
        return "PhotoCancel";
    return source == Photos::Source::Camera ? "takePhotoError" : "chosePhotoError";
}

} // namespace

void PhotoSource::request(Photos::Source source, const Callback<const QImage &> &onPicture, const Callback<> &onNothing,
                          const Callback<> &onUndecodable, Wake wake) {
    // Without a receiver for the picture nothing opens, and the other callbacks do not run either.
    if (!onPicture)
        return;
    // Captures copies, because the result comes later, when the callbacks passed by reference may
    // be gone.
    const auto onResult = [=](const Photos::Result &result) {
        using enum Photos::Outcome;
        // A cancel or a failure leaves the setting alone, even with `Wake::Again`.
        if (wake == Wake::Again && (result.outcome == Chosen || result.outcome == Undecodable))
            Device::setKeepAwake(true);
        if (result.outcome == Chosen)
            onPicture(result.picture);
        else if (result.outcome == Undecodable && onUndecodable.isSet())
            onUndecodable();
        else if (result.outcome == Undecodable)
            onNothing();
        else {
            PopMessageManager::addMessage(LanguageManager::getString(toastKey(source, result.outcome)));
            onNothing();
        }
    };
    Photos::request(source, {onPicture.owner(), onResult});
}

void PhotoSource::openMenu(Node &screen, const Callback<const QImage &> &onPicture) {
    // The sheet is dismissed before the picture is handed on, so whatever `onPicture` does to the
    // screen comes after that.
    const auto deliver = [&screen, onPicture](const QImage &picture) {
        ActionSheet::dismiss(screen);
        onPicture(picture);
    };
    const auto row = [&](const char *key, Photos::Source source) {
        // A taken or picked picture slides the sheet away as a cancel does, whether it can be decoded or not.
        const auto ask = [&screen, source, deliver] {
            request(source, {&screen, deliver}, {&screen, [&screen] { ActionSheet::remove(screen); }},
                    {&screen, [&screen] { ActionSheet::dismiss(screen); }});
        };
        return ActionSheet::Row{LanguageManager::getString(key), {&screen, ask}};
    };
    ActionSheet::open(screen, {.rows = {row("AnswerViewTakePhotoBtnTxt", Photos::Source::Camera),
                                        row("AnswerViewChosePhotoBtnTxt", Photos::Source::Library)},
                               .cancelText = LanguageManager::getString("AnswerViewCancelBtnTxt"),
                               .layout = {.rowGap = 0, .cancelGap = 0}}); // three rows that touch
}

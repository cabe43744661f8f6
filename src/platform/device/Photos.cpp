/*
 * Routes a picture request to the twin set by setTwin, to the camera module or to a file dialog,
 * and turns whatever comes back into one Result. Camera, cancel and twin answers pass through
 * post, so the caller's callback does not run inside request. A picked file is read and decoded in
 * the background, with the callback handed along to take the result.
 */
#include "platform/device/Photos.h"

#include "platform/device/Module.h"
#include "platform/display/Stage.h"
#include "platform/events/Async.h"
#include "platform/media/Images.h"
#include "platform/modules/camera/Camera.h"

#include <QFile>
#include <QFileDialog>
#include <QStandardPaths>

namespace Photos {
namespace {

// 64 << 20 is 67,108,864 bytes; a larger file is not read and ends as Undecodable.
constexpr qint64 kMaxFileBytes = 64 << 20;

using Done = Callback<const Result &>;

std::function<Result(Source)> currentTwin;

Result resultOf(const QImage &picture) {
    return {picture.isNull() ? Outcome::Undecodable : Outcome::Chosen, picture};
}

void answer(const Done &done, const Result &result) {
    post({Owner::forever(), [done, result] { done(result); }});
}

void openCamera(const Done &done) {
    auto *takePhoto = Module::entry<Camera::TakePhoto>("camera", "takePhoto");
    if (!takePhoto)
        return answer(done, {Outcome::Failed});
    // No value means the user backed out. A null image is Failed here, whereas resultOf calls a
    // null image from the library Undecodable.
    takePhoto(stage().window(), [done](const std::optional<QImage> &photo) {
        if (!photo)
            return answer(done, {Outcome::Cancelled});
        answer(done, photo->isNull() ? Result{Outcome::Failed} : Result{Outcome::Chosen, *photo});
    });
}

Result readPicture(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {Outcome::Failed};
    return resultOf(file.size() <= kMaxFileBytes ? Images::decode(file.read(file.size())) : QImage());
}

void openLibrary(const Done &done) {
    auto *dialog = new QFileDialog(stage().window(), "从相册选择",
                                   QStandardPaths::writableLocation(QStandardPaths::PicturesLocation),
                                   "图片 (*.jpg *.jpeg *.png *.JPG *.JPEG *.PNG)");
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setFileMode(QFileDialog::ExistingFile);
    // Both handlers hold their own copy of done, since openLibrary returns while the dialog is
    // still up.
    QObject::connect(dialog, &QFileDialog::rejected, [done] { answer(done, {Outcome::Cancelled}); });
    QObject::connect(dialog, &QFileDialog::fileSelected,
                     [done](const QString &path) { runInBackground([path] { return readPicture(path); }, done); });
    dialog->open();
}

} // namespace

void request(Source source, const Callback<const Result &> &done) {
    if (currentTwin)
        answer(done, currentTwin(source));
    else if (source == Source::Camera)
        openCamera(done);
    else
        openLibrary(done);
}

void setTwin(std::function<Result(Source)> twin) {
    currentTwin = std::move(twin);
}

} // namespace Photos

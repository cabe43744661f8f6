/*
 * Shows a live viewfinder in a dialog and hands one photo to a callback. The shutter button only
 * asks for a picture; its arrival, or an error, accepts the dialog, and `finished` then reports
 * the result. `_photo` is null until a picture arrives, which is how an error reaches the caller
 * as a null image.
 */
#include "platform/modules/camera/Camera.h"

#include <QBoxLayout>
#include <QCamera>
#include <QDialog>
#include <QDialogButtonBox>
#include <QImageCapture>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QPushButton>
#include <QVideoWidget>

namespace {

constexpr QSize kViewfinderSize(640, 480);

class CaptureWindow final : public QDialog {
public:
    CaptureWindow(QWidget *window, const Camera::Done &done) : QDialog(window) {
        setWindowTitle("拍照");
        setAttribute(Qt::WA_DeleteOnClose);
        auto *layout = new QVBoxLayout(this);
        layout->addWidget(makeViewfinder(), 1);
        layout->addWidget(makeButtons());
        _session.setCamera(&_camera);
        _session.setImageCapture(&_capture);

        connect(&_capture, &QImageCapture::imageCaptured, this, [this](int, const QImage &photo) {
            // Stored first, because `accept` emits `finished` at once and that handler reads it.
            _photo = photo;
            accept();
        });
        connect(&_capture, &QImageCapture::errorOccurred, this, &QDialog::accept);
        connect(&_camera, &QCamera::errorOccurred, this, &QDialog::accept);
        // Single-shot, so an error that follows the first result cannot call `done` again.
        connect(
            this, &QDialog::finished, this,
            [this, done](int result) { done(result == Accepted ? std::optional(_photo) : std::nullopt); },
            Qt::SingleShotConnection);
    }

    void start() {
        open();
        _camera.start();
    }

private:
    QWidget *makeViewfinder() {
        auto *viewfinder = new QVideoWidget(this);
        viewfinder->setMinimumSize(kViewfinderSize);
        _session.setVideoOutput(viewfinder);
        return viewfinder;
    }

    QWidget *makeButtons() {
        auto *buttons = new QDialogButtonBox(this);
        buttons->addButton("取消", QDialogButtonBox::RejectRole);
        auto *shutter = buttons->addButton("拍照", QDialogButtonBox::AcceptRole);
        // Waits for the capture to be ready, since a premature attempt would fail and close the
        // dialog without a picture.
        shutter->setEnabled(false);
        connect(&_capture, &QImageCapture::readyForCaptureChanged, shutter, &QWidget::setEnabled);
        connect(buttons, &QDialogButtonBox::accepted, &_capture, &QImageCapture::capture);
        connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
        return buttons;
    }

    QImage _photo;
    QCamera _camera;
    QImageCapture _capture;
    // Declared last and so destroyed first, while the camera and capture it refers to still exist.
    QMediaCaptureSession _session;
};

} // namespace

extern "C" void takePhoto(QWidget *window, const Camera::Done &done) {
    // Without a camera, `done` runs before this function returns; otherwise it runs later, when
    // the dialog finishes.
    if (QMediaDevices::videoInputs().isEmpty())
        done(QImage());
    else
        (new CaptureWindow(window, done))->start();
}

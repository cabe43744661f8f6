/*
 * Drives a photo request from the outside. The request opens a dialog below the stage's window, a
 * callback answers it at once, and the loop then runs until a result has come and the dialog is
 * gone. The library cases put a real temporary file through the dialog, and the camera case
 * accepts either a dialog or a failure.
 */
#include "platform/device/Photos.h"

#include "platform/display/Stage.h"
#include "platform/media/Images.h"
#include "support/Loop.h"

#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryFile>
#include <gmock/gmock.h>

using Photos::Outcome;

namespace {

// `answer` plays the student, in the dialog that the request has opened.
Photos::Result request(Photos::Source source, const std::function<void(QDialog &)> &answer) {
    Owner owner;
    std::optional<Photos::Result> result;
    Photos::request(source, {&owner, [&](const Photos::Result &given) { result = given; }});
    if (auto *dialog = stage().window()->findChild<QDialog *>())
        answer(*dialog);
    EXPECT_FALSE(result) << "answered inside the call";
    EXPECT_TRUE(runUntil([&] { return result && !stage().window()->findChild<QDialog *>(); }));
    // Without a result a default one goes back, so the test carries on after the failed
    // expectation instead of throwing.
    return result.value_or(Photos::Result());
}

Photos::Result choose(const QByteArray &content) {
    QTemporaryFile file;
    file.open();
    file.write(content);
    // Closing writes the bytes out but keeps the file, which is deleted only when this function
    // returns, after the request has been answered.
    file.close();
    return request(Photos::Source::Library, [&](QDialog &dialog) {
        dialog.findChild<QLineEdit *>("fileNameEdit")->setText(file.fileName());
        dialog.accept();
    });
}

} // namespace

TEST(Photos, LibraryReportsAPictureOneThatHoldsNoneOrACancel) {
    QImage picture(30, 20, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    const auto chosen = choose(Images::encodeJpeg(picture));
    EXPECT_EQ(chosen.outcome, Outcome::Chosen);
    EXPECT_EQ(chosen.picture.size(), picture.size());

    EXPECT_EQ(choose("no picture").outcome, Outcome::Undecodable);
    EXPECT_EQ(request(Photos::Source::Library, &QDialog::reject).outcome, Outcome::Cancelled);
}

TEST(Photos, CameraOpensOrReportsThatThereIsNone) {
    bool opened = false;
    const auto result = request(Photos::Source::Camera, [&](QDialog &dialog) {
        // Stays false if no dialog was found, as the answer is then not called. The expected
        // outcome depends on it.
        opened = dialog.isVisible();
        dialog.reject();
    });
    EXPECT_EQ(result.outcome, opened ? Outcome::Cancelled : Outcome::Failed);
}

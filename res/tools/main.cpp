// The build step that renders every picture of res/pictures.txt into the share folder.
#include "PictureList.h"
#include "PictureRenderer.h"

#include <QDebug>
#include <QGuiApplication>

#include <algorithm>
#include <cstdlib>

namespace {

constexpr int kJpegQuality = 93;
constexpr int kDefaultQuality = -1;

// The image format follows from the file's suffix, as none is passed. mkpath also succeeds when
// the folder is already there.
bool save(const QImage &image, const QFileInfo &file) {
    const int quality = file.suffix() == "jpg" ? kJpegQuality : kDefaultQuality;
    const bool saved = QDir().mkpath(file.path()) && image.save(file.filePath(), nullptr, quality);
    if (!saved)
        qCritical().noquote() << "cannot write" << file.filePath();
    return saved;
}

} // namespace

int main(int argc, char **argv) {
    // Must come before the application object, which loads the platform plugin as it is
    // constructed. The offscreen one needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();
    if (arguments.size() != 4) {
        qCritical("usage: render_pictures RES_DIR ICON_DIR SHARE_DIR");
        return EXIT_FAILURE;
    }
    const QDir sources(arguments[1]);
    const QDir icons(arguments[2]);
    const QString &share = arguments[3];

    const auto pictures = readPictureList(sources.filePath("pictures.txt"));
    const PictureRenderer renderer(sources.filePath("drawings"), icons);
    const auto build = [&](const Picture &picture) {
        const auto image = renderer.render(picture);
        // The path begins with "/res/", so plain joining is enough: "out" and "/res/a.png" give
        // "out/res/a.png".
        return image && save(*image, QFileInfo(share + picture.path));
    };
    // An unreadable list fails before anything is rendered. all_of stops at the first picture that
    // fails, and those saved before it stay on disk.
    return pictures && std::ranges::all_of(*pictures, build) ? EXIT_SUCCESS : EXIT_FAILURE;
}

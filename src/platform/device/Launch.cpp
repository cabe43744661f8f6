/*
 * Takes the program from its arguments to the end of its event loop. Options, settings, the
 * program's own configuration and the display are checked first, in that order, and the first
 * failure ends the run with one line and an exit code. Only then are the application, the storage
 * folder and the device set up, and the program started.
 */
#include "platform/device/Launch.h"

#include "platform/device/Device.h"
#include "platform/device/Settings.h"
#include "platform/device/Storage.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QThreadPool>
#include <QTranslator>

#include <iostream>

namespace {

constexpr int kBadStart = 2;
constexpr int kShortestSide = 200;
constexpr int kLongestSide = 8000;

constexpr auto kUsage = R"(Usage: qorin [options]

  --config FILE          the settings file (default: qorin/settings.ini in the user's configuration folder)
  --data-dir DIR         the app's storage directory (default: the user's data location)
  --device android|ios   the kind of device to behave as (default: android)
  --screen WIDTHxHEIGHT  the device's screen in pixels (default: 9 : 16, fitted to the desktop)
  --help                 show this text
  --version              show the version

The mouse is the finger, Ctrl with the wheel is the pinch, and Escape is the back key.
)";

int refuse(const QString &reason) {
    std::cerr << "qorin: " << reason.toStdString() << '\n';
    return kBadStart;
}

std::optional<QSize> parseScreen(const QString &text) {
    // Five digits at most always fit an int. Without a match both captures are empty and read as
    // 0, which the size check refuses.
    const auto match = QRegularExpression("^(\\d{1,5})x(\\d{1,5})$").match(text);
    const QSize size(match.captured(1).toInt(), match.captured(2).toInt());
    // One chain, 200 <= width <= height <= 8000: 540x960 passes, 960x540 is refused as landscape
    // and 150x900 as too narrow.
    const bool isUsable =
        size.width() >= kShortestSide && size.width() <= size.height() && size.height() <= kLongestSide;
    return isUsable ? std::optional(size) : std::nullopt;
}

// Gives the error line, so nothing means success. A missing file in the usual place is no error,
// but one named by --config is always passed to the loader.
std::optional<QString> loadSettings(const QCommandLineParser &options) {
    if (options.isSet("config"))
        return Settings::load(options.value("config"));
    const auto usual = QStandardPaths::locate(QStandardPaths::GenericConfigLocation, "qorin/settings.ini");
    return usual.isEmpty() ? std::nullopt : Settings::load(usual);
}

// Asked before QApplication is built, which would abort the process if it found no display. A
// platform named in QT_QPA_PLATFORM counts as one.
bool hasDisplay() {
    return !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || !qEnvironmentVariableIsEmpty("DISPLAY")
           || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

} // namespace

int Launch::run(int argc, char **argv, const Program &program) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    QCommandLineParser options;
    options.addOptions({{"config", "", "FILE"},
                        {"data-dir", "", "DIR"},
                        {"device", "", "KIND", "android"},
                        {"screen", "", "SIZE"},
                        {"help", ""},
                        {"version", ""}});
    // parse() only reports errors, whereas process() would end the program itself and needs an
    // application object, which does not exist yet.
    if (!options.parse(arguments))
        return refuse(options.errorText());
    if (!options.positionalArguments().isEmpty())
        return refuse(QString("Unexpected argument '%1'.").arg(options.positionalArguments().first()));
    if (options.isSet("help") || options.isSet("version")) {
        std::cout << (options.isSet("help") ? kUsage : "qorin " QORIN_VERSION "\n");
        return 0;
    }

    const auto device = options.value("device");
    // Three outcomes: a usable size, an empty size when the option is absent, which
    // Device::configure() later fits to the desktop, and nothing for a bad value.
    const auto screen = options.isSet("screen") ? parseScreen(options.value("screen")) : QSize();
    if (device != "android" && device != "ios")
        return refuse("--device is android or ios.");
    if (!screen)
        return refuse("--screen is a portrait size in pixels, such as 540x960.");
    if (const auto error = loadSettings(options))
        return refuse(*error);
    if (const auto error = program.configure())
        return refuse(*error);
    if (!hasDisplay())
        return refuse("There is no display to open a window on.");

    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts); // the web view, loaded later, needs it from the start
    // Hides the program's options from Qt, which would look for its own among them. QApplication
    // keeps a reference to this count, so it must outlive the application.
    int onlyProgramName = 1;
    const QApplication application(onlyProgramName, argv);
    // The desktop's own dialogs, such as the file chooser for photos, speak the app's language.
    QTranslator qtTexts;
    if (qtTexts.load(QLocale(QLocale::Chinese, QLocale::China), "qt", "_",
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTexts);
    // Made absolute, so a later change of the working directory does not move the storage.
    if (options.isSet("data-dir"))
        Storage::setDirectory(QFileInfo(options.value("data-dir")).absoluteFilePath());
    Device::configure(device == "ios" ? Device::Profile::Ios : Device::Profile::Android, *screen);
    program.start();
    const int exitCode = QApplication::exec();
    // Lets background jobs finish while the application object still exists.
    QThreadPool::globalInstance()->waitForDone();
    return exitCode;
}

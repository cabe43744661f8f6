// The stand-in as a program, for trying the app by hand.
#include "platform/events/Timer.h"
#include "standin/Service.h"
#include "standin/classroom/LessonScript.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSaveFile>

#include <cstdio>

namespace {

// The flush makes each line visible at once even when the output goes to a pipe, where it would
// otherwise sit in a buffer.
void print(const QString &line, FILE *stream = stdout) {
    std::fputs(qUtf8Printable(line + '\n'), stream);
    std::fflush(stream);
}

int fail(const QString &reason) {
    print("qorin-standin: " + reason, stderr);
    return EXIT_FAILURE;
}

// An empty result means that the text is no port, which keeps failure apart from the valid port 0.
// "70000", "-1" and "abc" all give an empty result.
std::optional<quint16> toPort(const QString &text) {
    bool isPort = false;
    const auto port = text.toUShort(&isPort);
    return isPort ? std::optional(port) : std::nullopt;
}

// The file appears whole or not at all, so a script can wait for it. A missing folder is made, as the app's settings
// folder is before its first start.
bool writeFile(const QString &path, const QString &text) {
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    // QSaveFile writes to a temporary file and puts it in place on commit(). If an earlier step
    // fails, commit() is never reached and a file already at the path stays as it was.
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) >= 0 && file.commit();
}

void printWelcome(const standin::Service &service) {
    print(QString("The stand-in serves %1, and the classroom link on port %2.")
              .arg(service.url("/svc"))
              .arg(service.linkPort()));
    const auto &student = sample::student;
    print(QString("Sample account: %1   password: %2   pay password: %3   phone: %4")
              .arg(student.account, student.password, student.payPassword, student.phone));
    print("SMS codes appear here.");
}

} // namespace

int main(int argc, char **argv) {
    // Has to come before the application object, which picks its platform plugin while it is
    // constructed.
    qputenv("QT_QPA_PLATFORM", "offscreen"); // it draws pictures, but opens no window
    const QGuiApplication application(argc, argv);

    const QCommandLineOption httpPort("http-port", "Port of the HTTP service; 0 takes a free one.", "PORT", "8888");
    const QCommandLineOption linkPort("link-port", "Port of the classroom link; 0 takes a free one.", "PORT", "9138");
    const QCommandLineOption mediaServer("media-server", "RTMP address that a login hands to the app.", "URL");
    const QCommandLineOption settings("write-settings", "Write the app's settings for this stand-in.", "FILE");
    QCommandLineParser parser;
    parser.setApplicationDescription("A tutoring service with a sample school, on the loopback address.");
    parser.addHelpOption();
    parser.addOptions({httpPort, linkPort, mediaServer, settings});
    // Prints the help or reports an unknown option and then ends the program by itself, so the
    // code below sees only options that were declared.
    parser.process(application);

    const auto http = toPort(parser.value(httpPort));
    const auto link = toPort(parser.value(linkPort));
    if (!http || !link)
        return fail("a port is a number from 0 to 65535");
    // The program takes options only, so a stray word, such as a value whose option was forgotten,
    // stops it instead of being ignored.
    if (!parser.positionalArguments().isEmpty())
        return fail("unexpected argument " + parser.positionalArguments().first());

    standin::Service service({.httpPort = *http,
                              .linkPort = *link,
                              .mediaServer = parser.value(mediaServer),
                              .console = [](const QString &line) { print(line); }});
    if (!service.error().isEmpty())
        return fail(service.error());
    service.school().hasSignOnPage = true;
    printWelcome(service);
    // Written only once the service is up without an error, because the text contains the ports
    // that the service reports, and a port given as 0 has no number before that. A script that
    // waits for the file therefore finds a service that has already started.
    if (parser.isSet(settings) && !writeFile(parser.value(settings), service.settingsFile()))
        return fail("cannot write " + parser.value(settings));

    // Holds a reference to the service, as the timer below does. Both are declared after it and so
    // are destroyed before it.
    const standin::LessonScript teachers(service);

    // Nobody reads the log here, and it would grow with every upload.
    Timer upkeep(30s, {&service, [&] {
                           // Runs every 30 seconds for as long as the program lives, so the sample
                           // class stays usable and memory does not fill up during a long session.
                           sample::keepClassOpen(service.school());
                           service.clearLog();
                       }});
    upkeep.start();
    return QGuiApplication::exec();
}

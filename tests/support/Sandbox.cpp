#include "support/Sandbox.h"

#include "platform/device/Storage.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QThreadPool>

// Two faults of the browser engine, for the sanitizers. It deletes an object as a smaller type, and that check cannot
// be waived for one library (in our code -Wnon-virtual-dtor guards against it). It also leaves a few blocks behind at
// exit; the app's handlers never run inside the engine, so their leaks still show.
// NOLINTNEXTLINE(bugprone-reserved-identifier): the sanitizer's runtime looks for this name
extern "C" const char *__asan_default_options() {
    return "new_delete_type_mismatch=0";
}

// The leak check's walk through threads' dynamic TLS reads stale entries of this C library's table, and can crash the
// check itself at exit, whatever the program did. Thread-local blocks are therefore not searched for pointers, and
// the few blocks that only thread data holds on to would then read as leaks: GLib's and PulseAudio's, and the dynamic
// loader's (a library's dependencies and names, the text of the last loading error).
// NOLINTNEXTLINE(bugprone-reserved-identifier): the same
extern "C" const char *__lsan_default_options() {
    return "use_tls=0";
}

// Qt's HTTP thread, too, can leave a connection behind when a request is given up while it is still open.
// NOLINTNEXTLINE(bugprone-reserved-identifier): the same
extern "C" const char *__lsan_default_suppressions() {
    return "leak:libQt6WebEngineCore.so\nleak:libQt6Network.so\nleak:libfontconfig.so\nleak:libudev.so\n"
           "leak:libglib-2.0.so\nleak:libpulse.so\nleak:_dl_map_object_deps\nleak:add_name_to_object\n"
           "leak:_dlerror_run\nleak:vasprintf.c\n";
}

int runInSandbox(int argc, char **argv, const std::function<int()> &body) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QORIN_KEYRING", "off");
    qputenv("TZ", "CST-8");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    const QApplication application(argc, argv);
    const QTemporaryDir storage;
    Storage::setDirectory(storage.path());
    const int exitCode = body();
    QThreadPool::globalInstance()->waitForDone();
    return exitCode;
}

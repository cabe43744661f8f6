/*
 * Looks up a symbol in one of the program's own shared libraries, or gives null when the module is
 * withheld or cannot be resolved.
 */
#include "platform/device/Module.h"

#include <QCoreApplication>
#include <QDebug>
#include <QLibrary>

namespace {

QByteArrayList withheld;

} // namespace

void Module::withhold(const char *module) {
    withheld << module;
}

Module::Address Module::resolve(const char *module, const char *symbol) {
    if (withheld.contains(module))
        return nullptr;
    QLibrary library(QCoreApplication::applicationDirPath() + "/../lib/qorin/lib" + module + ".so");
    // Keeps the library loaded, so that the returned address stays valid.
    library.setLoadHints(QLibrary::PreventUnloadHint);
    const Address address = library.resolve(symbol);
    if (!address)
        qWarning().noquote() << "The" << module << "module is unavailable:" << library.errorString();
    return address;
}

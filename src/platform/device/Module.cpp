#include "platform/device/Module.h"

#include <QCoreApplication>
#include <QDebug>
#include <QLibrary>

Module::Address Module::resolve(const char *module, const char *symbol) {
    QLibrary library(QCoreApplication::applicationDirPath() + "/../lib/qorin/lib" + module + ".so");
    library.setLoadHints(QLibrary::PreventUnloadHint);
    const Address address = library.resolve(symbol);
    if (!address)
        qWarning().noquote() << "The" << module << "module is unavailable:" << library.errorString();
    return address;
}

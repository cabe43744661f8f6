// The base of every group of calls to an extension.
#pragma once

#include "platform/device/ExtensionContext.h"

class BaseInterface {
public:
    explicit BaseInterface(Ref<ExtensionContext> context) : _context(std::move(context)) {}

protected:
    // Does nothing on a device without the extension.
    void call(const QString &name, const QStringList &arguments = {}) const {
        if (_context)
            _context->call(name, arguments);
    }

private:
    Ref<ExtensionContext> _context;
};

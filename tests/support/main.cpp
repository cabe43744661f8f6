#include "platform/device/Storage.h"

#include <QApplication>
#include <QTemporaryDir>
#include <gmock/gmock.h>

int main(int argc, char **argv) {
    testing::InitGoogleMock(&argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QORIN_KEYRING", "off");
    qputenv("TZ", "CST-8");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    const QApplication application(argc, argv);
    const QTemporaryDir storage;
    Storage::setDirectory(storage.path());
    return RUN_ALL_TESTS();
}

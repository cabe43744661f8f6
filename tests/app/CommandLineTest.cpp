/*
 * Runs the built program as a child process and judges it by its exit code, its output and the
 * files that it makes. The tests and the child share the Storage directory: configuration files
 * are written there before the start, and a file appearing there shows how far the program has
 * come.
 */
#include "platform/device/Storage.h"
#include "support/Loop.h"

#include <QCoreApplication>
#include <QProcess>
#include <gmock/gmock.h>

namespace {

void startApp(QProcess &process, const QStringList &arguments) {
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(QCoreApplication::applicationDirPath() + "/qorin", arguments);
}

} // namespace

TEST(CommandLine, WhatCannotStartIsOneLineAndAFailure) {
    // One file has an unclosed section header, the other is well formed but holds a port that is
    // no number. absent.ini is not written here.
    Storage::write("broken.ini", "[service\n");
    Storage::write("port.ini", "[service]\nhttp_port=many\n");
    const QList<QStringList> commands{
        {"--colour"},
        {"stray"},
        {"--device", "watch"},
        {"--screen", "960x540"},
        {"--config"},
        {"--config", Storage::nativePath("absent.ini")},
        {"--config", Storage::nativePath("broken.ini")},
        {"--config", Storage::nativePath("port.ini")},
    };
    for (const auto &arguments : commands) {
        QProcess process;
        startApp(process, arguments);
        ASSERT_TRUE(process.waitForFinished());
        const QString output = process.readAll();
        EXPECT_EQ(process.exitCode(), 2) << output.toStdString();
        // The channels are merged, so stray output on either of them would break the count of one
        // line.
        EXPECT_TRUE(output.startsWith("qorin: ") && output.count('\n') == 1) << output.toStdString();
    }
}

TEST(CommandLine, TheProgramStartsInItsDataDirectory) {
    QProcess process;
    startApp(process, {"--device", "ios", "--screen", "375x667", "--data-dir", Storage::directory()});
    EXPECT_TRUE(runUntil([] { return Storage::exists("guide.txt"); }));
    EXPECT_EQ(process.state(), QProcess::Running);
    // The program keeps running, so it is ended and waited for before QProcess is destroyed.
    process.kill();
    process.waitForFinished();
}

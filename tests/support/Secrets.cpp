#include "support/Secrets.h"

#include "platform/device/Storage.h"
#include "standin/school/Sample.h"

#include <QDirIterator>

namespace {

QSet<QString> secretsOf(const standin::School &school) {
    QSet<QString> secrets;
    // The sample accounts are added besides the school's students, so that their passwords are
    // still searched for when the school's records have changed.
    for (const auto &account : {sample::student, sample::freshStudent, sample::secondStudent, sample::teacher})
        secrets << account.password << account.payPassword;
    for (const auto &student : school.students)
        secrets << student.password << student.payPassword;
    for (const auto &[token, session] : school.sessions())
        secrets << token;
    // Every text contains the empty string, so one account without a payment password would make
    // each place look like a leak.
    secrets.remove({});
    return secrets;
}

} // namespace

QStringList leakedSecrets(const standin::School &school, const QStringList &log) {
    QStringList leaks;
    const auto search = [&leaks, secrets = secretsOf(school)](const QString &place, const QByteArray &content) {
        for (const auto &secret : secrets) {
            if (content.contains(secret.toUtf8()))
                leaks << QString("%1 is in %2").arg(secret, place);
        }
    };
    search("the log", log.join('\n').toUtf8());
    QDirIterator files(Storage::directory(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        if (QFile file(files.next()); file.open(QIODevice::ReadOnly))
            search(files.fileName(), file.readAll());
    }
    return leaks;
}

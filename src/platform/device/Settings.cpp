// QSettings is not used: it splits values at commas, cuts them at semicolons and cannot say which line is wrong.
#include "platform/device/Settings.h"

#include "platform/device/Files.h"

#include <QHash>
#include <QStringList>

namespace {

// One flat table for the whole process, keyed "section/name".
QHash<QString, QString> values;

bool isBlankOrComment(const QString &line) {
    return line.isEmpty() || line.startsWith(';') || line.startsWith('#');
}

// Takes off one pair of quotes, and only a whole pair: a lone quote has size 1 and stays. As the
// caller trims first, quotes are the way to keep spaces at a value's ends.
QString unquoted(const QString &value) {
    return value.size() >= 2 && value.startsWith('"') && value.endsWith('"') ? value.mid(1, value.size() - 2) : value;
}

} // namespace

std::optional<QString> Settings::load(const QString &path) {
    const auto bytes = Files::read(path);
    if (!bytes)
        return "cannot read the settings file " + path;

    // Filled apart from values, so that an error on a later line leaves the present settings
    // untouched.
    QHash<QString, QString> loaded;
    QString section;
    int lineNumber = 0;
    for (const auto &rawLine : QString::fromUtf8(*bytes).split('\n')) {
        ++lineNumber;
        const auto line = rawLine.trimmed();
        if (isBlankOrComment(line))
            continue;
        // The first '=' splits the line, so a value may hold more of them: below [web],
        // "url=a?b=c" gives "web/url" the value "a?b=c". An '=' at index 0 would leave the name
        // empty and is an error.
        const auto equals = line.indexOf('=');
        if (line.startsWith('[') && line.endsWith(']'))
            section = line.mid(1, line.size() - 2).trimmed();
        else if (equals > 0 && !section.isEmpty())
            loaded[section + '/' + line.left(equals).trimmed()] = unquoted(line.mid(equals + 1).trimmed());
        else // The line itself stays out of the message: it may hold a secret.
            return QString("%1, line %2: expected [section], or name=value below one")
                .arg(path, QString::number(lineNumber));
    }
    values = loaded;
    return std::nullopt;
}

void Settings::set(const QString &key, const QString &value) {
    values[key] = value;
}

QString Settings::text(const QString &key, const QString &fallback) {
    const auto value = values.value(key);
    return value.isEmpty() ? fallback : value;
}

int Settings::number(const QString &key, int fallback) {
    bool isNumber = false;
    // An absent or empty setting arrives as an empty string, which toInt rejects, so it needs no
    // check of its own.
    const int value = text(key).toInt(&isNumber);
    return isNumber ? value : fallback;
}

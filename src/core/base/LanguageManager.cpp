#include "core/base/LanguageManager.h"

#include "platform/data/Xml.h"
#include "platform/device/Resources.h"

#include <QHash>

namespace {

constexpr auto kTablePath = "/res/global/lang/cn.xml";
constexpr QStringView kPlaceholder = u"{0}";

QHash<QString, QString> texts;

} // namespace

EventDispatcher LanguageManager::Dis;

void LanguageManager::Init() {
    if (!addTexts(Resources::read(kTablePath).value_or(QByteArray())))
        qWarning("Could not load the text table %s", kTablePath);
    Dis.dispatch(COMPLATE);
}

bool LanguageManager::addTexts(const QByteArray &xml) {
    const auto root = Xml::parse(xml);
    if (!root)
        return false;
    for (const auto &entry : root->children()) {
        const auto text = entry.nodes.empty() ? QString() : entry.nodes.front().text();
        texts[entry.attributes.value("name")] = text.isNull() ? "" : text; // null is kept for unknown keys
    }
    return true;
}

QString LanguageManager::getString(const QString &key) {
    auto text = texts.value(key);
    if (text.isNull())
        qWarning("Unknown text key %s", qUtf8Printable(key));
    return text;
}

QString LanguageManager::getString(const QString &key, const Value &value) {
    auto text = getString(key);
    if (const auto at = text.indexOf(kPlaceholder); at >= 0)
        text.replace(at, kPlaceholder.size(), value.toText());
    return text;
}

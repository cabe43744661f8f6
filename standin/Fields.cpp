/*
 * Turns the fields of a client's body into typed values and throws a Refusal at the first one that
 * does not fit. The typed readers go through value, which refuses an absent field, so the check
 * after it speaks of the type alone. find itself refuses nothing, and has depends on that.
 */
#include "standin/Fields.h"

namespace standin {
namespace {

void require(bool holds, const Value &key, const QString &what) {
    if (!holds)
        refuse(QString("field \"%1\" is %2").arg(key.toText(), what));
}

// Both kinds are parsed as text: 7 and "7" give 7, while 7.5 and "7a" are refused.
int toId(const Value &value, const Value &key) {
    bool isWhole = false;
    const int id = value.toText().toInt(&isWhole);
    require(isWhole && (value.isNumber() || value.isText()), key, "not an id");
    return id;
}

} // namespace

void refuse(const QString &reason) {
    throw Refusal{Refusal::Kind::Malformed, reason};
}

Value Fields::find(const Value &key) const {
    return key.isNumber() ? _body[key.toInt()] : _body[key.toText()];
}

Value Fields::value(const Value &key) const {
    require(has(key), key, "missing");
    return find(key);
}

QString Fields::text(const Value &key) const {
    require(value(key).isText(), key, "not a text");
    return find(key).toText();
}

double Fields::number(const Value &key) const {
    require(value(key).isNumber(), key, "not a number");
    return find(key).toNumber();
}

int Fields::integer(const Value &key) const {
    // 2.5 differs from its int form and is refused; 2.0 passes.
    require(number(key) == find(key).toInt(), key, "not a whole number");
    return find(key).toInt();
}

int Fields::id(const Value &key) const {
    return toId(value(key), key);
}

std::vector<int> Fields::ids(const Value &key) const {
    std::vector<int> ids;
    // A list is read through its joined text, so [3, 5] and "3,5" give the same ids. Empty parts
    // are skipped: "3,,5" also gives 3 and 5.
    for (const auto &item : value(key).toText().split(',', Qt::SkipEmptyParts))
        ids.push_back(toId(item, key));
    return ids;
}

void Fields::expect(const Value &key, const Value &wanted) const {
    require(value(key).type() == wanted.type() && find(key) == wanted, key, "not " + wanted.toText());
}

} // namespace standin

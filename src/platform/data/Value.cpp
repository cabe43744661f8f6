/*
 * Holds one of ten types in a variant and converts, reads and changes it. Lists and records live
 * behind shared references, which `asList` and `asRecord` turn into plain pointers, or null for
 * other types. The changing methods write through these pointers, which is why they can be const
 * and why every copy sees the change. Record lookups all go through one search that may extend an
 * index as it runs, so even a read can write to shared state.
 */
#include "platform/data/Value.h"

#include <QHash>
#include <QLocale>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

// Members in the order they were added. Large records get an index, so filling one stays linear.
struct Value::Record {
    static constexpr size_t kIndexedFrom = 64;

    Members members;
    QHash<QString, size_t> index;

    // The index covers the first `index.size()` members, which holds only while names are unique
    // and new members go to the end. At 64 members the first search enters all of them; after one
    // more is added, the next search enters just that one.
    [[nodiscard]] Members::iterator find(const QString &key) {
        if (members.size() < kIndexedFrom)
            return std::ranges::find(members, key, &Members::value_type::first);
        for (auto next = size_t(index.size()); next < members.size(); ++next)
            index.insert(members[next].first, next);
        // A name that is not in the index gives the member count, which is the end iterator.
        return members.begin() + std::ptrdiff_t(index.value(key, members.size()));
    }
};

namespace {

constexpr auto kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr QStringView kCollectionSource = u"source";

QString numberText(double number) {
    if (std::isnan(number))
        return "NaN";
    if (std::isinf(number))
        return number > 0 ? "Infinity" : "-Infinity";
    if (number == 0)
        return "0"; // also for negative zero
    // Zero has to be dealt with before this, or it would count as tiny and take the exponent form.
    // 5000000 stays "5000000", while 1e21 becomes "1e+21".
    const bool plain = std::abs(number) >= 1e-6 && std::abs(number) < 1e21;
    return QString::number(number, plain ? 'f' : 'e', QLocale::FloatingPointShortest);
}

double textNumber(const QString &text) {
    const auto trimmed = QStringView(text).trimmed();
    if (trimmed.isEmpty())
        return 0;
    bool isNumber = false;
    const double number = trimmed.toDouble(&isNumber);
    return isNumber && std::isfinite(number) ? number : kNaN;
}

} // namespace

Value Value::bytes(QByteArray bytes) {
    Value result;
    result._data = std::move(bytes);
    return result;
}

Value Value::list(std::initializer_list<Value> items) {
    Value result;
    result._data = List{make<Items>(items), false};
    return result;
}

Value Value::record(std::initializer_list<Members::value_type> members) {
    Value result;
    result._data = make<Record>();
    // Goes through `set`, so of two members with one name the later value wins.
    for (const auto &[key, value] : members)
        result.set(key, value);
    return result;
}

Value Value::collection(Value list) {
    if (list.isList())
        std::get<List>(list._data).isCollection = true;
    return list;
}

Value Value::function(Callback<> callback) {
    Value result;
    result._data = make<Callback<>>(std::move(callback));
    return result;
}

Value Value::object(std::any object) {
    Value result;
    result._data = make<std::any>(std::move(object));
    return result;
}

bool Value::toBool() const {
    switch (type()) {
    case Type::Undefined:
    case Type::Null: return false;
    case Type::Boolean: return std::get<bool>(_data);
    case Type::Number: return toNumber() != 0 && !std::isnan(toNumber());
    case Type::Text: return !std::get<QString>(_data).isEmpty();
    default: return true;
    }
}

double Value::toNumber() const {
    switch (type()) {
    case Type::Null: return 0;
    case Type::Boolean: return std::get<bool>(_data) ? 1 : 0;
    case Type::Number: return std::get<double>(_data);
    case Type::Text: return textNumber(std::get<QString>(_data));
    default: return kNaN;
    }
}

int Value::toInt() const {
    const double number = toNumber();
    // The remainder comes first because a double such as 1e20 does not fit `qint64`. 4294967295
    // passes through unchanged and then wraps to -1; -1.5 is cut to -1.
    return std::isfinite(number) ? int(quint32(qint64(std::fmod(number, 4294967296.0)))) : 0;
}

QString Value::toText() const {
    std::vector<const void *> openLists;
    return textWithin(openLists);
}

// `openLists` holds the lists from the outermost down to this one. A list a = [1, a] reads as
// "1,", while one that merely appears twice is written twice. Records, functions and objects add
// an empty text, so [1, {}, 2] gives "1,,2".
QString Value::textWithin(std::vector<const void *> &openLists) const {
    switch (type()) {
    case Type::Boolean: return toBool() ? "true" : "false";
    case Type::Number: return numberText(toNumber());
    case Type::Text: return std::get<QString>(_data);
    case Type::Bytes: return QString::fromUtf8(toBytes());
    case Type::List: break;
    default: return {};
    }
    if (std::ranges::count(openLists, identity()) > 0) // a list that holds itself
        return {};
    openLists.push_back(identity());
    QStringList texts;
    for (const auto &item : *asList())
        texts << item.textWithin(openLists);
    openLists.pop_back();
    return texts.join(',');
}

QByteArray Value::toBytes() const {
    return type() == Type::Bytes ? std::get<QByteArray>(_data) : QByteArray();
}

void Value::call() const {
    if (const auto *callback = std::get_if<Ref<Callback<>>>(&_data))
        (**callback)();
}

// NOLINTNEXTLINE(readability-const-return-type): so that assigning to the result does not compile
const Value Value::operator[](const QString &key) const {
    if (auto *record = asRecord()) {
        const auto member = record->find(key);
        return member == record->members.end() ? Value() : member->second;
    }
    if (isCollection() && key == kCollectionSource) {
        // Shares the items and drops only the mark, so a write through "source" shows in the
        // collection.
        Value source = *this;
        std::get<List>(source._data).isCollection = false;
        return source;
    }
    // The two operators call each other without looping: this one passes on only what is not a
    // record, the other only records.
    bool isIndex = false;
    const int index = key.toInt(&isIndex);
    return isIndex ? (*this)[index] : Value();
}

// NOLINTNEXTLINE(readability-const-return-type): the same
const Value Value::operator[](int index) const {
    if (isRecord())
        return (*this)[QString::number(index)];
    return index >= 0 && index < size() ? (*asList())[size_t(index)] : Value();
}

bool Value::has(const QString &key) const {
    auto *record = asRecord();
    // Looks at names only. For a list the answer is false even for "0", although reading that key
    // gives the first item.
    return record ? record->find(key) != record->members.end() : isCollection() && key == kCollectionSource;
}

int Value::size() const {
    return int(isList() ? asList()->size() : isRecord() ? asRecord()->members.size() : 0);
}

Value::Items Value::items() const {
    return isList() ? *asList() : Items();
}

Value::Members Value::members() const {
    return isRecord() ? asRecord()->members : Members();
}

QStringList Value::keys() const {
    QStringList keys;
    for (const auto &member : members())
        keys << member.first;
    return keys;
}

void Value::set(const QString &key, Value value) const {
    auto *record = asRecord();
    if (!record)
        return;
    // An existing member is replaced where it stands, so the order does not change.
    if (const auto member = record->find(key); member != record->members.end())
        member->second = std::move(value);
    else
        record->members.emplace_back(key, std::move(value));
}

void Value::set(int index, Value value) const {
    if (isRecord())
        return set(QString::number(index), std::move(value));
    if (!isList() || index < 0)
        return;
    // Grows the list if needed and fills the gap with undefined: writing index 4 of a list of 2
    // leaves 5 items, with 2 and 3 undefined. It never shrinks.
    asList()->resize(std::max(asList()->size(), size_t(index) + 1));
    (*asList())[size_t(index)] = std::move(value);
}

void Value::remove(const QString &key) const {
    if (!isRecord() || !has(key))
        return;
    asRecord()->members.erase(asRecord()->find(key));
    // Removal moves the later members down, so their indexed positions are wrong. The next search
    // in a large record builds the index anew.
    asRecord()->index.clear();
}

void Value::push(Value item) const {
    insert(size(), std::move(item));
}

void Value::insert(int index, Value item) const {
    // An index out of range goes to the nearer end: -1 inserts at the front, 99 in a list of 3 at
    // the back.
    if (auto *list = asList())
        list->insert(list->begin() + std::clamp(index, 0, size()), std::move(item));
}

void Value::removeAt(int index) const {
    if (isList() && index >= 0 && index < size())
        asList()->erase(asList()->begin() + index);
}

void Value::clear() const {
    // The contents are moved out before they are destroyed, so anything that reaches this list or
    // record meanwhile finds it already empty.
    if (auto *list = asList())
        std::exchange(*list, {}).clear();
    else if (auto *record = asRecord())
        std::exchange(*record, {}).members.clear();
}

Value Value::shallowCopy() const {
    // Only the outer list or record is new; lists and records inside it stay shared. The copied
    // index of a record stays valid, as the positions are the same.
    Value copy = *this;
    if (isList())
        copy._data = List{make<Items>(*asList()), isCollection()};
    else if (isRecord())
        copy._data = make<Record>(*asRecord());
    return copy;
}

const void *Value::identity() const {
    return isList() ? static_cast<const void *>(asList()) : asRecord();
}

bool Value::operator==(const Value &other) const {
    // Must come first, since null converts to 0 and would otherwise equal it.
    if (isNil() || other.isNil())
        return isNil() && other.isNil();
    // Two texts are compared as texts, so "5.0" differs from "5", though the number 5 equals both.
    // Across types the numbers decide: true equals "1", and a list, being NaN, equals nothing of
    // another type.
    if (type() == other.type())
        return _data == other._data;
    return toNumber() == other.toNumber();
}

Value::Items *Value::asList() const {
    // The pointer does not keep the list alive; use it only while a value that shares the list
    // exists.
    return isList() ? std::get<List>(_data).items.get() : nullptr;
}

Value::Record *Value::asRecord() const {
    return isRecord() ? std::get<Ref<Record>>(_data).get() : nullptr;
}

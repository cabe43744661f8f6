/*
 * Turns a value tree into AMF3 bytes and back. Encoder and Decoder serve one call each and fill
 * tables of strings, traits and objects as they go, so that a repeat can be written as an index.
 * Both sides must add entries at the same moments, or later indexes would name the wrong entry.
 * The decoder also keeps a running weight and depth, which bound the tree that a short input full
 * of references can unfold to.
 */
#include "platform/data/Amf3.h"

#include <QHash>
#include <QtEndian>

#include <algorithm>
#include <bit>
#include <cmath>
#include <map>
#include <utility>

namespace {

// The position is the byte on the wire, from 0 for Undefined to 17 for Dictionary. The decoder
// also relies on Dictionary being the last.
enum class Marker : quint8 {
    Undefined,
    Null,
    False,
    True,
    Integer,
    Double,
    String,
    XmlDocument,
    Date,
    Array,
    Object,
    Xml,
    ByteArray,
    IntVector,
    UintVector,
    DoubleVector,
    ObjectVector,
    Dictionary,
};

constexpr auto kCollectionAlias = "flex.messaging.io.ArrayCollection";
// Whole numbers from -268,435,456 to 268,435,455 fit the 29-bit integer form; other numbers go out
// as doubles.
constexpr int kIntegerLimit = 1 << 28;

// The low bits of an object's header; the number of sealed members follows them.
constexpr quint32 kInline = 1;
constexpr quint32 kInlineTraits = 2;
constexpr quint32 kExternalizable = 4;
constexpr quint32 kDynamic = 8;

// A value weighs roughly its bytes in memory, counted again at every reference to it.
constexpr qint64 kValueWeight = 64;
// 134,217,728, which at 64 a value allows about two million values.
constexpr qint64 kMaxWeight = 128 << 20;
constexpr int kMaxDepth = 128;

class Encoder {
public:
    QByteArray document(const Value &root) {
        value(root);
        return _out;
    }

private:
    void value(const Value &value) {
        switch (value.type()) {
        case Value::Type::Null: return marker(Marker::Null);
        case Value::Type::Boolean: return marker(value.toBool() ? Marker::True : Marker::False);
        case Value::Type::Number: return number(value.toNumber());
        case Value::Type::Text: marker(Marker::String); return string(value.toText());
        case Value::Type::Bytes: return byteArray(value.toBytes());
        case Value::Type::List: return value.isCollection() ? collection(value) : array(value);
        case Value::Type::Record: return object(value);
        default: return marker(Marker::Undefined);
        }
    }

    void number(double number) {
        // Minus zero is kept out of the integer form, which would lose its sign. NaN differs from
        // its own truncation and infinity fails the range test, so both become doubles as well.
        const bool isWhole = number == std::trunc(number) && !(number == 0 && std::signbit(number));
        if (isWhole && number >= -kIntegerLimit && number < kIntegerLimit) {
            marker(Marker::Integer);
            // The remainder folds a negative number into 29 bits: -1 becomes 536,870,911.
            return u29(quint32(int(number)) % (2 * kIntegerLimit));
        }
        marker(Marker::Double);
        const auto bits = qToBigEndian(std::bit_cast<quint64>(number));
        _out.append(reinterpret_cast<const char *>(&bits), sizeof bits);
    }

    void string(const QString &text) {
        // A known text is written as its index with the low bit clear, which marks a reference.
        // The empty text is not stored, because the reader gives it no index either.
        if (const auto known = _strings.constFind(text); known != _strings.cend())
            return u29(*known << 1);
        if (!text.isEmpty())
            _strings.insert(text, quint32(_strings.size()));
        sized(text.toUtf8());
    }

    void byteArray(const QByteArray &bytes) {
        marker(Marker::ByteArray);
        // Bytes are written in full at each occurrence, but they still take an index, since the
        // reader numbers them along with the other objects.
        ++_objectCount;
        sized(bytes);
    }

    void array(const Value &list) {
        if (!begin(Marker::Array, list))
            return;
        u29(quint32(list.size()) << 1 | kInline);
        // The empty name says that no named members come before the items.
        string({});
        for (const auto &item : list.items())
            value(item);
    }

    // Writes an object that wraps a complete array. Wrapper and array each take an index, in that
    // order.
    void collection(const Value &list) {
        if (!begin(Marker::Object, list))
            return;
        traits(kCollectionAlias, kExternalizable);
        array(list);
    }

    void object(const Value &record) {
        if (!begin(Marker::Object, record))
            return;
        traits({}, kDynamic);
        for (const auto &[key, member] : record.members()) {
            if (key.isEmpty()) // the empty name ends the members
                continue;
            string(key);
            value(member);
        }
        string({});
    }

    // False when the container was written before, and a reference to it has been written in its place.
    bool begin(Marker kind, const Value &container) {
        marker(kind);
        // The kind is part of the key because a collection and the array inside it share one
        // identity. The entry is made before the contents are written, so inner containers get
        // higher indexes, as they do in the reader. The identity is an address, so the containers
        // must stay alive until the encoding ends.
        const auto [entry, isNew] = _objects.try_emplace({kind, container.identity()}, _objectCount);
        if (isNew)
            ++_objectCount;
        else
            u29(entry->second << 1);
        return isNew;
    }

    void traits(const QString &alias, quint32 flags) {
        // The alias alone identifies the traits, since each alias is used with one set of flags.
        // The first record writes the header 8 + 2 + 1 = 11 and the empty alias; if that took
        // index 0, the next record writes just 1.
        if (const auto index = _aliases.indexOf(alias); index >= 0)
            return u29(quint32(index) << 2 | kInline);
        _aliases << alias;
        u29(flags | kInlineTraits | kInline);
        string(alias);
    }

    void sized(const QByteArray &bytes) {
        u29(quint32(bytes.size()) << 1 | kInline);
        _out += bytes;
    }

    // Seven bits to a byte, the top bit saying that more follow; a fourth byte holds eight.
    void u29(quint32 number) {
        const int lastBits = number >> 21 ? 8 : 7;
        // Leading groups that are zero are skipped, except in the four-byte form, which needs all
        // of them. 300 gives 300 >> 7 = 2, written as 82, then 300 & 127 = 44, written as 2C.
        for (int shift = lastBits + 14; shift >= lastBits; shift -= 7)
            if (number >> shift || lastBits == 8)
                _out += char(number >> shift | 0x80);
        _out += char(number & ((1u << lastBits) - 1));
    }

    void marker(Marker marker) { _out += char(marker); }

    QByteArray _out;
    QHash<QString, quint32> _strings;
    QStringList _aliases;
    // Maps kind and identity to the index that a reference to the container uses.
    std::map<std::pair<Marker, const void *>, quint32> _objects;
    quint32 _objectCount = 0;
};

// After the first fault every read gives zero or nothing and every loop ends, so the steps need no checks between them.
class Decoder {
public:
    explicit Decoder(QByteArrayView bytes) : _rest(bytes) {}

    std::optional<Value> document() {
        const auto root = value();
        return _failed ? std::nullopt : std::optional(root);
    }

private:
    struct Traits {
        QString alias;
        QStringList sealed;
        quint32 flags = 0;
    };

    // A finished object with what a reference to it costs: the weight of its contents and the
    // number of levels it spans.
    struct Referent {
        Value value;
        qint64 weight = 0;
        int height = 0;
    };

    Value value() {
        weigh(kValueWeight);
        const auto marker = Marker(fixed<quint8>());
        switch (marker) {
        case Marker::Undefined: return {};
        case Marker::Null: return nullptr;
        case Marker::False: return false;
        case Marker::True: return true;
        // Bit 28 is the sign. The shift up moves it to the top of the int, and the shift back
        // copies it down, so 536,870,911 gives -1 again.
        case Marker::Integer: return int(u29() << 3) >> 3;
        case Marker::Double: return fixed<double>();
        case Marker::String: return string();
        default: break;
        }
        // The remaining markers share a header whose low bit tells an object written here from a
        // reference to an earlier one.
        const auto header = u29();
        if (!require(marker <= Marker::Dictionary))
            return {};
        return header & kInline ? remembered(marker, header) : recalled(header >> 1);
    }

    Value remembered(Marker marker, quint32 header) {
        // The slot is taken before the contents are read, because indexes follow the order in
        // which objects begin. It stays empty until the end, so an object that refers to itself is
        // refused. It is kept as an index, since the vector may grow and move during body().
        const auto slot = _objects.size();
        _objects.emplace_back();
        const auto weightBefore = _weight;
        // Starts a separate maximum for this object. An object without inner ones, read at depth
        // 3, leaves _deepest at 3 and _depth at 2, so its height is 1. The outer maximum is merged
        // back in afterwards.
        const int deepestBefore = std::exchange(_deepest, 0);
        reach(++_depth);
        auto result = body(marker, header);
        --_depth;
        _objects[slot] = {result, _weight - weightBefore, _deepest - _depth};
        reach(deepestBefore);
        return result;
    }

    Value recalled(quint32 index) {
        if (!require(index < _objects.size() && _objects[index]))
            return {};
        // A reference costs as much as the object it names. Lists that each hold the previous one
        // twice double in weight at every step, so a few dozen reach the limit although the input
        // stays tiny.
        weigh(_objects[index]->weight);
        reach(_depth + _objects[index]->height);
        return _objects[index]->value;
    }

    Value body(Marker marker, quint32 header) {
        const auto count = header >> 1;
        switch (marker) {
        case Marker::Date: return fixed<double>();
        case Marker::Array: return array(count);
        case Marker::Object: return object(traits(header));
        case Marker::ByteArray: return Value::bytes(bytes(count).toByteArray());
        case Marker::IntVector: return numberVector<qint32>(count);
        case Marker::UintVector: return numberVector<quint32>(count);
        case Marker::DoubleVector: return numberVector<double>(count);
        case Marker::ObjectVector: return objectVector(count);
        case Marker::Dictionary: return dictionary(count);
        default: return QString::fromUtf8(bytes(count)); // both kinds of XML
        }
    }

    Value array(quint32 count) {
        const auto named = Value::record();
        namedMembers(named);
        // An array with named members becomes a record, and its dense items are set on that record
        // at 0, 1 and so on. Without names it is a plain list.
        return items(named.size() > 0 ? named : Value::list(), count);
    }

    Value object(const Traits &traits) {
        if (traits.flags & kExternalizable) { // only its class knows the length of such an object
            // Another alias fails at once, since the end of its data could not be found. For the
            // known one, the wrapped value must be a list or nil, and nil gives an empty
            // collection.
            const auto source = require(traits.alias == kCollectionAlias) ? value() : Value();
            require(source.isList() || source.isNil());
            return Value::collection(source.isList() ? source : Value::list());
        }
        auto record = Value::record();
        for (const auto &key : traits.sealed) {
            weigh(key.size());
            if (_failed)
                break;
            // Sealed members come without names, so their values must be read in the order in
            // which the traits list them.
            record.set(key, value());
        }
        if (traits.flags & kDynamic)
            namedMembers(record);
        return record;
    }

    Traits traits(quint32 header) {
        // A reference to traits has its index above the two lowest bits.
        if (!(header & kInlineTraits))
            return require(header >> 2 < _traits.size()) ? _traits[header >> 2] : Traits();
        Traits traits{.alias = string(), .flags = header};
        // The count sits above the four flag bits: the header 43 is 32 + 8 + 2 + 1, so two sealed
        // names follow and the object is dynamic. An externalizable class has none.
        for (auto left = header & kExternalizable ? 0 : header >> 4; left > 0 && !_failed; --left) {
            weigh(kValueWeight);
            traits.sealed << string();
        }
        return _traits.emplace_back(traits);
    }

    template <class Number>
    Value numberVector(quint32 count) {
        bytes(1); // whether the length is fixed
        auto list = Value::list();
        // The whole count is charged before the loop, so an excessive one fails before a single
        // item is read.
        for (weigh(count * kValueWeight); count > 0 && !_failed; --count)
            list.push(fixed<Number>());
        return list;
    }

    Value objectVector(quint32 count) {
        bytes(1); // whether the length is fixed
        string(); // the items' class
        return items(Value::list(), count);
    }

    Value dictionary(quint32 count) {
        bytes(1); // whether the keys are weak
        auto record = Value::record();
        for (; count > 0 && !_failed; --count) {
            const auto key = value();
            const auto member = value();
            // Names in a record are texts, so keys of other types are converted.
            if (!_failed)
                record.set(key.toText(), member);
        }
        return record;
    }

    Value items(const Value &container, quint32 count) {
        for (quint32 index = 0; index < count && !_failed; ++index)
            container.set(int(index), value());
        return container;
    }

    void namedMembers(const Value &record) {
        // The empty name ends the members. A failed read also gives an empty name, so the loop
        // stops on bad input too.
        for (auto key = string(); !key.isEmpty(); key = string())
            record.set(key, value());
    }

    QString string() {
        const auto header = u29();
        const auto number = header >> 1;
        // Only texts that are not empty enter the table, which keeps the indexes in step with the
        // writer's.
        if (header & kInline)
            return number > 0 ? _strings.emplace_back(QString::fromUtf8(bytes(number))) : QString();
        if (!require(number < _strings.size()))
            return {};
        // Each use of a repeated text is charged again by its length.
        weigh(_strings[number].size());
        return _strings[number];
    }

    quint32 u29() {
        quint32 number = 0;
        for (int index = 0; index < 3; ++index) {
            const auto byte = fixed<quint8>();
            number = number << 7 | (byte & 0x7F);
            if (byte < 0x80)
                return number;
        }
        // The fourth byte has no continuation bit and gives all eight: 7 + 7 + 7 + 8 = 29.
        return number << 8 | fixed<quint8>();
    }

    template <class Number>
    Number fixed() {
        const auto raw = bytes(sizeof(Number));
        return _failed ? Number() : qFromBigEndian<Number>(raw.data());
    }

    QByteArrayView bytes(qsizetype count) {
        // Charged before the length check and the copying by callers, so large blocks count
        // towards the limit as well.
        weigh(count);
        if (!require(count <= _rest.size()))
            return {};
        return std::exchange(_rest, _rest.sliced(count)).first(count);
    }

    void weigh(qint64 weight) {
        _weight += weight;
        require(_weight <= kMaxWeight);
    }

    // Notes the depth for the height of the enclosing objects and fails beyond 128 levels.
    void reach(int depth) {
        _deepest = std::max(_deepest, depth);
        require(depth <= kMaxDepth);
    }

    // Failure is sticky: once false, it stays false whatever later conditions say.
    bool require(bool condition) {
        _failed = _failed || !condition;
        return !_failed;
    }

    QByteArrayView _rest;
    std::vector<QString> _strings;
    std::vector<Traits> _traits;
    std::vector<std::optional<Referent>> _objects; // empty while the value is still being read
    qint64 _weight = 0;
    int _depth = 0;
    int _deepest = 0; // within the value being read
    bool _failed = false;
};

} // namespace

QByteArray Amf3::encode(const Value &value) {
    return Encoder().document(value);
}

std::optional<Value> Amf3::decode(const QByteArray &bytes) {
    return Decoder(bytes).document();
}

/*
 * Encoder walks a value tree and appends to one buffer; Decoder eats a view of the input from the
 * front and builds the tree again. In both, containers recurse through value(). Decoding faults
 * set _failed, which stays set: later reads then give zero or nothing, the loops end, and values()
 * turns the outcome into an empty optional.
 */
#include "platform/data/Amf0.h"

#include <QtEndian>

#include <bit>
#include <limits>

namespace {

// The position in the list is the byte on the wire, from 0 for Number to 17 for AvmPlus, so
// entries must not be moved or dropped, even those that the decoder refuses.
enum class Marker : quint8 {
    Number,
    Boolean,
    String,
    Object,
    MovieClip,
    Null,
    Undefined,
    Reference,
    EcmaArray,
    ObjectEnd,
    StrictArray,
    Date,
    LongString,
    Unsupported,
    RecordSet,
    XmlDocument,
    TypedObject,
    AvmPlus,
};

// Containers may nest 64 deep; the 65th level fails, which bounds the recursion.
constexpr int kMaxDepth = 64;
constexpr qsizetype kShortStringLimit = std::numeric_limits<quint16>::max();

class Encoder {
public:
    QByteArray values(const Value::Items &values) {
        for (const auto &item : values)
            value(item);
        return _out;
    }

private:
    void value(const Value &value) {
        switch (value.type()) {
        case Value::Type::Null: return marker(Marker::Null);
        case Value::Type::Boolean: marker(Marker::Boolean); return fixed<quint8>(value.toBool());
        case Value::Type::Number: marker(Marker::Number); return fixed(std::bit_cast<quint64>(value.toNumber()));
        case Value::Type::Text: return text(value.toText().toUtf8());
        case Value::Type::List: return list(value);
        case Value::Type::Record: return object(value);
        default: return marker(Marker::Undefined);
        }
    }

    // The limit counts UTF-8 bytes, not characters: 65,535 still fit the 16-bit length, 65,536
    // need the long form.
    void text(const QByteArray &utf8) {
        if (utf8.size() <= kShortStringLimit) {
            marker(Marker::String);
            return key(utf8);
        }
        marker(Marker::LongString);
        fixed(quint32(utf8.size()));
        _out += utf8;
    }

    void list(const Value &list) {
        marker(Marker::StrictArray);
        fixed(quint32(list.size()));
        for (const auto &item : list.items())
            value(item);
    }

    void object(const Value &record) {
        marker(Marker::Object);
        for (const auto &[name, member] : record.members()) {
            // A name has only a 16-bit length, so a longer one is cut to keep the length field
            // true.
            key(name.toUtf8().left(kShortStringLimit));
            value(member);
        }
        // An empty name followed by the end marker closes the object, as the bytes 00 00 09.
        key({});
        marker(Marker::ObjectEnd);
    }

    // Names inside an object carry no marker, only length and bytes. text() reuses this after
    // writing its own marker.
    void key(const QByteArray &utf8) {
        fixed(quint16(utf8.size()));
        _out += utf8;
    }

    void marker(Marker marker) { fixed(quint8(marker)); }

    template <class Number>
    void fixed(Number number) {
        // The format is big-endian: the number 1.0 follows its marker as 3F F0 and six zero bytes.
        const auto bytes = qToBigEndian(number);
        _out.append(reinterpret_cast<const char *>(&bytes), sizeof bytes);
    }

    QByteArray _out;
};

class Decoder {
public:
    explicit Decoder(QByteArrayView bytes) : _rest(bytes) {}

    std::optional<Value::Items> values() {
        Value::Items values;
        while (!_rest.isEmpty() && !_failed)
            values.push_back(value());
        return _failed ? std::nullopt : std::optional(std::move(values));
    }

private:
    Value value() {
        const auto marker = Marker(fixed<quint8>());
        // A failed read gives 0, which would otherwise pass for the Number marker.
        if (_failed)
            return {};
        switch (marker) {
        case Marker::Number: return std::bit_cast<double>(fixed<quint64>());
        case Marker::Boolean: return fixed<quint8>() != 0;
        case Marker::String: return QString::fromUtf8(bytes(fixed<quint16>()));
        case Marker::LongString:
        case Marker::XmlDocument: return QString::fromUtf8(bytes(fixed<quint32>()));
        case Marker::Null: return nullptr;
        case Marker::Undefined:
        case Marker::Unsupported: return {};
        case Marker::Date: {
            const auto time = std::bit_cast<double>(fixed<quint64>());
            bytes(2); // the time zone, which the format asks writers to leave at 0
            return time;
        }
        case Marker::Object: return nested([this] { return members(); });
        case Marker::TypedObject:
            // Read only to step over it; the members that follow have the same form as those of an
            // anonymous object.
            bytes(fixed<quint16>()); // the class name
            return nested([this] { return members(); });
        case Marker::EcmaArray:
            bytes(4); // a count that writers do not always keep to; the end marker is what counts
            return nested([this] { return members(); });
        case Marker::StrictArray: return nested([this] { return items(fixed<quint32>()); });
        default: _failed = true; return {};
        }
    }

    template <class Read>
    Value nested(Read read) {
        _failed = _failed || ++_depth > kMaxDepth;
        auto result = _failed ? Value() : read();
        --_depth;
        return result;
    }

    Value members() {
        auto record = Value::record();
        while (!_failed) {
            const auto key = QString::fromUtf8(bytes(fixed<quint16>()));
            // An empty name alone does not end the record; the next byte must be the end marker
            // too. Otherwise it is a member whose name is empty.
            if (key.isEmpty() && !_rest.isEmpty() && Marker(_rest.front()) == Marker::ObjectEnd) {
                bytes(1);
                break;
            }
            const auto member = value();
            if (!_failed)
                record.set(key, member);
        }
        return record;
    }

    Value items(quint32 count) {
        // Each item takes a byte at least, so a count beyond the input is a lie.
        _failed = _failed || count > quint32(_rest.size());
        auto list = Value::list();
        for (; count > 0 && !_failed; --count)
            list.push(value());
        return list;
    }

    template <class Number>
    Number fixed() {
        const auto raw = bytes(sizeof(Number));
        return _failed ? Number() : qFromBigEndian<Number>(raw.data());
    }

    // The single place that consumes input. A request beyond the end takes nothing and marks the
    // decoding as failed; the count 0 succeeds with an empty view.
    QByteArrayView bytes(qsizetype count) {
        _failed = _failed || count > _rest.size();
        if (_failed)
            return {};
        return std::exchange(_rest, _rest.sliced(count)).first(count);
    }

    // Points into the caller's bytes, which must outlive the decoder.
    QByteArrayView _rest;
    int _depth = 0;
    bool _failed = false;
};

} // namespace

QByteArray Amf0::encode(const Value::Items &values) {
    return Encoder().values(values);
}

std::optional<Value::Items> Amf0::decode(QByteArrayView bytes) {
    return Decoder(bytes).values();
}

// A loose, JSON-like value: service replies, link frames and screen parameters. Reading never fails (what is absent is
// undefined) and converts as the service expects ("12" and 12 both read as 12). Lists and records are shared by
// reference: a write through one copy shows in all.
//
//     auto body = Value::record({{"type", 1}, {"ids", Value::list({3, 4})}});
//     const int seats = reply["jsonData"]["list"][0]["seats"].toInt();
#pragma once

#include "platform/events/Owner.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <any>
#include <variant>
#include <vector>

class Value {
public:
    enum class Type { Undefined, Null, Boolean, Number, Text, Bytes, List, Record, Function, Object };
    using Items = std::vector<Value>;
    using Members = std::vector<std::pair<QString, Value>>;

    Value() = default;
    Value(std::nullptr_t) : _data(nullptr) {}
    template <std::same_as<bool> B>
    Value(B flag) : _data(flag) {}
    template <class N, std::enable_if_t<std::is_arithmetic_v<N> && !std::is_same_v<N, bool>, int> = 0>
    Value(N number) : _data(double(number)) {}
    Value(const char *text) : _data(QString(text)) {}
    Value(QString text) : _data(std::move(text)) {}

    [[nodiscard]] static Value bytes(QByteArray bytes);
    [[nodiscard]] static Value list(std::initializer_list<Value> items = {});
    [[nodiscard]] static Value record(std::initializer_list<Members::value_type> members = {});
    // The classroom link's list collection: it reads as `list` does, and also gives `list` under the key "source".
    [[nodiscard]] static Value collection(Value list);
    [[nodiscard]] static Value function(Callback<> callback);
    // Carries any copyable C++ value, such as a `QImage`; `as` gives it back.
    [[nodiscard]] static Value object(std::any object);
    template <class Range>
    [[nodiscard]] static Value listOf(const Range &range) {
        auto result = list();
        for (const auto &item : range)
            result.push(item);
        return result;
    }

    [[nodiscard]] Type type() const { return Type(_data.index()); }
    [[nodiscard]] bool isUndefined() const { return type() == Type::Undefined; }
    [[nodiscard]] bool isNil() const { return isUndefined() || type() == Type::Null; }
    [[nodiscard]] bool isNumber() const { return type() == Type::Number; }
    [[nodiscard]] bool isText() const { return type() == Type::Text; }
    [[nodiscard]] bool isList() const { return type() == Type::List; }
    [[nodiscard]] bool isRecord() const { return type() == Type::Record; }
    [[nodiscard]] bool isCollection() const { return isList() && std::get<List>(_data).isCollection; }

    // False for undefined, null, false, 0, NaN and the empty text; "0" and empty lists are true.
    [[nodiscard]] bool toBool() const;
    explicit operator bool() const { return toBool(); }
    // Null and the empty text give 0; undefined and a text that is no number give NaN.
    [[nodiscard]] double toNumber() const;
    // Cut toward zero and wrapped at 32 bits; NaN gives 0. Epoch milliseconds need `toNumber`.
    [[nodiscard]] int toInt() const;
    // Undefined and null give the empty text, whole numbers have no point, lists are joined with ",".
    [[nodiscard]] QString toText() const;
    [[nodiscard]] QByteArray toBytes() const;
    // The carried object, or a default `T` when this is anything else.
    template <class T>
    [[nodiscard]] T as() const {
        const auto *object = std::get_if<Ref<std::any>>(&_data);
        const auto *held = object ? std::any_cast<T>(object->get()) : nullptr;
        return held ? *held : T();
    }
    // Runs a function; does nothing for any other value.
    void call() const;

    // The keys 5 and "5" are one. The result is const so that `record["key"] = 1` does not compile: use `set`.
    [[nodiscard]] const Value operator[](const QString &key) const;
    [[nodiscard]] const Value operator[](int index) const;
    [[nodiscard]] bool has(const QString &key) const;
    // The number of items or members; 0 for everything else.
    [[nodiscard]] int size() const;
    // Copies, so a loop over them may change the value or outlive it. Empty for other types.
    [[nodiscard]] Items items() const;
    [[nodiscard]] Members members() const;
    [[nodiscard]] QStringList keys() const;

    // These change the shared list or record, hence const; they do nothing on other types.
    void set(const QString &key, Value value) const;
    void set(int index, Value value) const;
    void remove(const QString &key) const;
    void push(Value item) const;
    void insert(int index, Value item) const;
    void removeAt(int index) const;
    // Empties the list or record.
    void clear() const;

    // A new list or record with the same items or members.
    [[nodiscard]] Value shallowCopy() const;
    // The address of the shared list or record, equal for all copies of it; null for other types.
    [[nodiscard]] const void *identity() const;

    // Loose equality: 5000 equals "5000"; null equals undefined, not 0; lists and records only equal themselves.
    [[nodiscard]] bool operator==(const Value &other) const;

private:
    struct Record;
    struct List {
        Ref<Items> items;
        bool isCollection;

        bool operator==(const List &other) const { return items == other.items; }
    };

    [[nodiscard]] Items *asList() const;
    [[nodiscard]] Record *asRecord() const;
    [[nodiscard]] QString textWithin(std::vector<const void *> &openLists) const;

    // In the order of `Type`.
    std::variant<std::monostate, std::nullptr_t, bool, double, QString, QByteArray, List, Ref<Record>, Ref<Callback<>>,
                 Ref<std::any>>
        _data;
};

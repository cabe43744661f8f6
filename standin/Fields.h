// Strict readers over what a client sent. A reader that does not find what it expects never returns: it ends the route
// with a `Refusal`, so a route reads its fields first and then acts, with no checks in between.
#pragma once

#include "platform/data/Value.h"

namespace standin {

// Thrown by the readers and caught where the route was called; it never leaves the stand-in.
struct Refusal {
    enum class Kind { Malformed, WrongToken, ExpiredToken };

    Kind kind;
    QString reason;
};

// Ends the route and records the request as malformed.
[[noreturn]] void refuse(const QString &reason);

// What a look-up found; refuses the request when it found nothing: `known(school.lesson(request.id("lessonId")))`.
template <class T>
[[nodiscard]] T &known(T *found) {
    if (!found)
        refuse("it names something that the school does not have");
    return *found;
}

// A key is a member's name, or a position when the body is a list. A result may be dropped, to check a field only.
class Fields {
public:
    explicit Fields(Value body) : _body(std::move(body)) {}

    // For fields that may be left out.
    [[nodiscard]] const Value &body() const { return _body; }
    [[nodiscard]] bool has(const Value &key) const { return !find(key).isUndefined(); }

    // NOLINTBEGIN(modernize-use-nodiscard): a route may read a field only to require it
    Value value(const Value &key) const;
    QString text(const Value &key) const;
    double number(const Value &key) const;
    int integer(const Value &key) const;
    // A whole number, or its decimal text.
    int id(const Value &key) const;
    // Whole numbers in a list, or in a text joined by ",".
    std::vector<int> ids(const Value &key) const;
    // NOLINTEND(modernize-use-nodiscard)
    // Requires exactly this value, of the same type.
    void expect(const Value &key, const Value &wanted) const;

protected:
    [[nodiscard]] Value find(const Value &key) const;

    Value _body;
};

} // namespace standin

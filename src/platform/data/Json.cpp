/*
 * Turns JSON text into a `Value` tree and back. The parser walks down recursively and holds the
 * unread text as a view: each step cuts what it accepts off the front, and an empty optional
 * passes every failure up to the top. The writer walks the tree and appends to one string,
 * remembering the containers it is inside. Both use the same pair of escape tables.
 */
#include "platform/data/Json.h"

#include <QHash>

#include <algorithm>
#include <cmath>

namespace {

// The top value has depth 0. The limit bounds the recursion of the parser, and so its use of the
// stack.
constexpr int kMaxDepth = 128;
constexpr int kMaxValues = 2'000'000;
// The largest such number, 999999999999999, lies below 2^53, so it passes through `qint64` and
// `double` unchanged.
constexpr int kMostExactDigits = 15; // of a whole number in a double

// The letters of the short escapes, and the characters that they stand for.
constexpr QStringView kEscapeLetters = u"\"\\bfnrt/";
// Paired with the letters by position: "n" and the line feed are both at index 4. Change the two
// tables together.
constexpr QStringView kEscapedCharacters = u"\"\\\b\f\n\r\t/";

constexpr QStringView kHexDigits = u"0123456789abcdefABCDEF";

// Far quicker than `toDouble`, and most numbers of a reply are ids, counts and times.
double countOf(QStringView digits) {
    qint64 count = 0;
    for (const QChar digit : digits)
        count = count * 10 + (digit.unicode() - u'0');
    return double(count);
}

class Parser {
public:
    // Keeps only a view, so the text must outlive the parser.
    explicit Parser(QStringView json) : _rest(json) {}

    std::optional<Value> document() {
        // A byte order mark is allowed at the very start. After the value only white space may
        // follow, so "1 2" gives nothing.
        takeAny(u"\uFEFF");
        auto result = value(0);
        skipSpace();
        return _rest.isEmpty() ? result : std::nullopt;
    }

private:
    std::optional<Value> value(int depth) {
        // Every value counts, nested ones too, but member names do not.
        if (depth > kMaxDepth || ++_values > kMaxValues)
            return {};
        if (token(u"{"))
            return record(depth);
        if (token(u"["))
            return list(depth);
        if (token(u"\""))
            return string(takePlain());
        if (token(u"true"))
            return Value(true);
        if (token(u"false"))
            return Value(false);
        if (token(u"null"))
            return Value(nullptr);
        // Whatever is left must be a number. The calls to `token` above have already skipped the
        // white space, which `number` does not do itself.
        return number();
    }

    std::optional<Value> record(int depth) {
        const auto result = Value::record();
        if (token(u"}"))
            return result;
        // A comma must be followed by another name, so {"a":1,} fails. A repeated name keeps its
        // first place and takes the last value: {"a":1,"b":2,"a":3} gives a = 3, then b = 2.
        do {
            const auto key = token(u"\"") ? name() : std::nullopt;
            auto member = key && token(u":") ? value(depth + 1) : std::nullopt;
            if (!member)
                return {};
            result.set(*key, std::move(*member));
        } while (token(u","));
        return token(u"}") ? std::optional(result) : std::nullopt;
    }

    std::optional<Value> list(int depth) {
        const auto result = Value::list();
        if (token(u"]"))
            return result;
        do {
            auto item = value(depth + 1);
            if (!item)
                return {};
            result.push(std::move(*item));
        } while (token(u","));
        return token(u"]") ? std::optional(result) : std::nullopt;
    }

    // The records of a long list share one copy of each of their names.
    std::optional<QString> name() {
        // A name without escapes ends at the quote and can be looked up as a view, with no copy.
        // One with an escape goes through `string` and is not shared.
        const auto start = takePlain();
        if (!takeAny(u"\""))
            return string(start);
        auto &known = _names[start];
        if (known.isNull())
            known = start.toString();
        return known;
    }

    // A text whose opening quote and plain start have been taken.
    std::optional<QString> string(QStringView start) {
        auto result = start.toString();
        // Plain text stops at a quote, a backslash or a control character. Only a valid escape
        // lets the loop go on, so a raw line feed or the end of the input fails here.
        while (!takeAny(u"\"")) {
            const auto character = takeAny(u"\\") ? escaped() : std::nullopt;
            if (!character)
                return {};
            result += *character;
            result += takePlain();
        }
        return result;
    }

    std::optional<QChar> escaped() {
        const auto start = _rest;
        if (takeAny(kEscapeLetters))
            return kEscapedCharacters[kEscapeLetters.indexOf(start.front())];
        // Checking four digits first keeps signs and spaces away from `toUShort`. For "u0041" the
        // slice is "0041", the letter A. A character beyond 16 bits arrives as two escapes, each
        // adding one half.
        if (takeAny(u"u") && takeAny(kHexDigits) && takeAny(kHexDigits) && takeAny(kHexDigits) && takeAny(kHexDigits))
            return QChar(start.sliced(1, 4).toUShort(nullptr, 16));
        return {};
    }

    std::optional<Value> number() {
        const auto start = _rest;
        takeAny(u"-");
        // A leading zero stands alone: in "012" the number ends after "0", and the caller then
        // fails on "12".
        if (!takeAny(u"0") && !takeDigits())
            return {};
        const auto whole = start.chopped(_rest.size());
        if (takeAny(u".") && !takeDigits())
            return {};
        if (takeAny(u"eE")) {
            takeAny(u"+-");
            if (!takeDigits())
                return {};
        }
        // What remains is a tail of `start`, so chopping its length leaves what was read: "12.5,"
        // with "," unread gives "12.5". As that is longer than the whole part "12", it is no
        // count.
        const auto text = start.chopped(_rest.size());
        const bool isCount = text.size() == whole.size() && text.size() <= kMostExactDigits && text.front() != u'-';
        return Value(isCount ? countOf(text) : text.toDouble());
    }

    // Takes the wanted text if it comes next. White space is skipped even when there is no match,
    // so several tokens can be tried in turn.
    bool token(QStringView wanted) {
        skipSpace();
        return _rest.size() >= wanted.size() && std::equal(wanted.begin(), wanted.end(), _rest.begin())
               && !take(wanted.size()).isEmpty();
    }

    void skipSpace() {
        takeWhile([](char16_t next) { return next == u' ' || next == u'\t' || next == u'\r' || next == u'\n'; });
    }

    QStringView takePlain() {
        return takeWhile([](char16_t next) { return next >= u' ' && next != u'"' && next != u'\\'; });
    }

    bool takeDigits() {
        return !takeWhile([](char16_t next) { return next >= u'0' && next <= u'9'; }).isEmpty();
    }

    template <class Test>
    QStringView takeWhile(Test test) {
        const auto *start = _rest.utf16();
        return take(std::find_if_not(start, start + _rest.size(), test) - start);
    }

    bool takeAny(QStringView characters) {
        return !_rest.isEmpty() && std::ranges::count(characters, _rest.front()) > 0 && !take(1).isEmpty();
    }

    // `count` must not exceed what is left. The result is a view into the parsed text.
    QStringView take(qsizetype count) { return std::exchange(_rest, _rest.sliced(count)).first(count); }

    QStringView _rest;
    // The keys are views into the parsed text, the values copies that the result can keep.
    QHash<QStringView, QString> _names;
    int _values = 0;
};

bool hasJsonForm(const Value &value) {
    using enum Value::Type;
    return value.type() != Undefined && value.type() != Bytes && value.type() != Function && value.type() != Object;
}

class Writer {
public:
    QString document(const Value &root) {
        value(root);
        return _out;
    }

private:
    void value(const Value &value) {
        if (value.isText())
            string(value.toText());
        else if (value.type() == Value::Type::Boolean || (value.isNumber() && std::isfinite(value.toNumber())))
            _out += value.toText();
        else if (value.identity() && std::ranges::count(_open, value.identity()) == 0)
            container(value);
        else
            _out += u"null";
    }

    void container(const Value &container) {
        _open.push_back(container.identity());
        _out += container.isList() ? u'[' : u'{';
        // Only one of the two loops runs, as a record has no items and a list no members.
        for (const auto &item : container.items()) {
            value(item);
            _out += u',';
        }
        for (const auto &[key, member] : container.members()) {
            if (!hasJsonForm(member))
                continue;
            string(key);
            _out += u':';
            value(member);
            _out += u',';
        }
        // An empty container, or a record whose members were all left out, ends with its opening
        // bracket and loses nothing.
        if (_out.endsWith(u','))
            _out.chop(1);
        _out += container.isList() ? u']' : u'}';
        _open.pop_back();
    }

    void string(const QString &text) {
        _out += u'"';
        for (const QChar character : text) {
            if (character >= u' ' && character != u'"' && character != u'\\')
                _out += character;
            else if (const auto index = kEscapedCharacters.indexOf(character); index >= 0)
                _out.append(u'\\').append(kEscapeLetters[index]);
            else
                _out += QString("\\u%1").arg(unsigned(character.unicode()), 4, 16, QChar(u'0'));
        }
        _out += u'"';
    }

    QString _out;
    std::vector<const void *> _open;
};

} // namespace

std::optional<Value> Json::parse(QAnyStringView json) {
    // Text in UTF-16 is parsed in place. Other encodings are converted first, and the temporary
    // string lives until the end of the whole expression, so the parser must be built and run
    // within it.
    return json.visit([](auto text) {
        if constexpr (std::same_as<decltype(text), QStringView>)
            return Parser(text).document();
        else
            return Parser(text.toString()).document();
    });
}

QString Json::text(const Value &value) {
    return Writer().document(value);
}

QByteArray Json::write(const Value &value) {
    return text(value).toUtf8();
}

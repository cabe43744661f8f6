/*
 * Copies an SVG token by token from a reader to a writer, passing on only listed elements and
 * checked attributes, and then estimates what the copy would cost to draw. `run` drives the
 * reader; `readToken` sends a start tag to `openElement`, which records an `Element` and has its
 * attributes copied, and an end tag to `closeElement`. The records form a tree through `children`,
 * with `refersTo` as further edges by id. The cost is walked only after the last token, because a
 * reference may name an element that comes later.
 */
#include "platform/media/SafeSvg.h"

#include <QBuffer>
#include <QImageReader>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace {

constexpr qsizetype kMaxBytes = 16 << 20;
constexpr int kMaxDepth = 64;
constexpr qint64 kMaxEmbeddedPixels = 32'000'000;
// The cost of drawing is counted in characters of markup, with every reference written out.
constexpr qint64 kElementCost = 100;
constexpr qint64 kPixelsPerCost = 100;
constexpr qint64 kMaxCost = 8'000'000;
// Each style rule is matched against each element.
constexpr qint64 kMaxStyleCost = 200'000'000;

bool isDrawn(QStringView element) {
    static const QStringList drawn{"a",
                                   "circle",
                                   "defs",
                                   "ellipse",
                                   "g",
                                   "image",
                                   "line",
                                   "linearGradient",
                                   "path",
                                   "polygon",
                                   "polyline",
                                   "rect",
                                   "radialGradient",
                                   "stop",
                                   "solidColor",
                                   "style",
                                   "svg",
                                   "switch",
                                   "tbreak",
                                   "text",
                                   "textArea",
                                   "tspan",
                                   "use"};
    return drawn.contains(element);
}

// True for `@import` and for a `url(` whose target, after spaces and quotes, begins with neither
// `#` nor `data:`. So `url(a.png)` matches and `url('#a')` does not.
bool reachesOutside(const QString &style) {
    static const QRegularExpression reference(R"(@import|url\s*+\((?![\s'"]*+(#|data:)))",
                                              QRegularExpression::CaseInsensitiveOption);
    return style.contains(reference);
}

// A match stops before a closing brace, so the rule around it stays whole: `a{font-family:X}`
// becomes `a{}`.
QString withoutFontNames(QString style) {
    static const QRegularExpression declaration(R"(font-family\s*+:[^;}]*+;?)",
                                                QRegularExpression::CaseInsensitiveOption);
    return style.remove(declaration);
}

class Copier {
public:
    explicit Copier(const QByteArray &source) : _reader(source), _writer(&_copy) {}

    [[nodiscard]] std::optional<QByteArray> run();

private:
    struct Element {
        qint64 ownCost = kElementCost;
        std::vector<int> children;
        QString refersTo;
    };

    [[nodiscard]] bool readToken();
    [[nodiscard]] bool openElement();
    [[nodiscard]] bool copyAttribute(const QXmlStreamAttribute &attribute);
    [[nodiscard]] bool copyReference(const QString &address);
    [[nodiscard]] bool copyPicture(const QString &address);
    [[nodiscard]] bool copyStyleSheet();
    void closeElement();
    void write(const QString &attribute, const QString &value);
    [[nodiscard]] bool spend(int index, int depth, qint64 &budget) const;

    // Must stay ahead of the writer, which opens it while being constructed.
    QByteArray _copy;
    QXmlStreamReader _reader;
    QXmlStreamWriter _writer;
    std::vector<Element> _elements;
    std::vector<int> _open;
    QHash<QString, int> _byId;
    QSet<QString> _written; // attributes of the newest element
    qint64 _embeddedPixels = 0;
    qint64 _styleLength = 0;
};

std::optional<QByteArray> Copier::run() {
    while (!_reader.atEnd()) {
        if (!readToken())
            return std::nullopt;
    }
    qint64 budget = kMaxCost;
    // An XML error also ends the loop, so it is looked for here. The test for no elements must
    // precede `spend`, which reads the root at 0.
    if (_reader.hasError() || _elements.empty() || !spend(0, 0, budget)
        || _styleLength * std::ssize(_elements) > kMaxStyleCost)
        return std::nullopt;
    return _copy;
}

bool Copier::readToken() {
    switch (_reader.readNext()) {
    // A plain doctype passes without being copied; an internal subset, which opens with a bracket,
    // ends the copy.
    case QXmlStreamReader::DTD: return !_reader.text().contains(u'[') && _reader.entityDeclarations().isEmpty();
    case QXmlStreamReader::ProcessingInstruction: return _reader.processingInstructionTarget() != u"xml-stylesheet";
    case QXmlStreamReader::StartElement: return openElement();
    // Skipped elements and style sheets consume their own end tags, so an end tag seen here
    // belongs to the top of `_open`.
    case QXmlStreamReader::EndElement: closeElement(); return true;
    case QXmlStreamReader::Characters:
        if (!_open.empty()) {
            _elements[_open.back()].ownCost += _reader.text().size();
            _writer.writeCharacters(_reader.text().toString());
        }
        return true;
    default: return true;
    }
}

bool Copier::openElement() {
    const QString name = _reader.name().toString();
    const auto index = int(_elements.size());
    // `index` counts the elements recorded so far. Beyond 80,000 of them, at 100 each, the walk
    // would exceed the 8,000,000 allowed, so reading stops early.
    if ((index == 0 && name != "svg") || std::ssize(_open) > kMaxDepth || index > kMaxCost / kElementCost)
        return false;
    if (!isDrawn(name)) {
        _reader.skipCurrentElement();
        return true;
    }
    if (name == "style")
        return copyStyleSheet();

    // The parent is on top only until the push below.
    if (!_open.empty())
        _elements[_open.back()].children.push_back(index);
    _open.push_back(index);
    _elements.emplace_back();
    _written.clear();
    _writer.writeStartElement(name);
    // The reader reports namespace declarations apart from the attributes, so the copy must make
    // its own.
    if (index == 0) {
        write("xmlns", "http://www.w3.org/2000/svg");
        write("xmlns:xlink", "http://www.w3.org/1999/xlink");
    }
    return std::ranges::all_of(_reader.attributes(), [this](const auto &each) { return copyAttribute(each); });
}

bool Copier::copyAttribute(const QXmlStreamAttribute &attribute) {
    // This is the local name, so `href` and `xlink:href` are treated alike.
    const QString name = attribute.name().toString();
    const QString value = attribute.value().toString();
    if (name == "href") {
        // A second one would be checked but not be the one that is followed.
        if (_written.contains("xlink:href"))
            return false;
        return _reader.name() == u"image" ? copyPicture(value.trimmed()) : copyReference(value.trimmed());
    }
    if (reachesOutside(value))
        return false;

    if (name == "id") {
        // A repeated id is kept only where it first occurs, so that the cost follows the element
        // that the copy refers to.
        if (!_byId.contains(value)) {
            _byId.insert(value, _open.back());
            write(name, value);
        }
    } else if (attribute.qualifiedName() == u"xml:space") {
        write("xml:space", value);
    } else if (attribute.prefix().isEmpty() && name != "font-family") {
        write(name, name == "style" ? withoutFontNames(value) : value);
    }
    return true;
}

bool Copier::copyReference(const QString &address) {
    if (!address.startsWith('#'))
        return false;
    // The target may come later in the drawing, so it is looked up only in `spend`. One that does
    // not exist costs nothing.
    _elements.back().refersTo = address.mid(1);
    write("xlink:href", address);
    return true;
}

bool Copier::copyPicture(const QString &address) {
    const QString header = address.section(',', 0, 0);
    if (!header.startsWith("data:") || !header.endsWith(";base64"))
        return false;
    // The text still starts with the comma, which `fromBase64` skips as a character outside its
    // alphabet.
    QByteArray bytes = QByteArray::fromBase64(address.mid(header.size()).toLatin1());
    // The leading bytes decide the format; the type claimed in the header is ignored.
    const QByteArray format = bytes.startsWith("\x89PNG") ? "png" : bytes.startsWith("\xFF\xD8") ? "jpeg" : "";
    if (format.isEmpty())
        return false;
    QBuffer buffer(&bytes);
    const QSize size = QImageReader(&buffer, format).size();
    const qint64 pixels = qint64(size.width()) * size.height();
    _embeddedPixels += pixels;
    // An unreadable picture has the size -1 by -1, whose product is 1, so `isEmpty` has to catch
    // it.
    if (size.isEmpty() || _embeddedPixels > kMaxEmbeddedPixels)
        return false;

    _elements.back().ownCost += pixels / kPixelsPerCost;
    _written.insert("xlink:href");
    _writer.writeAttribute("xlink:href", "data:image/" + format + ";base64," + bytes.toBase64());
    return true;
}

bool Copier::copyStyleSheet() {
    const QString sheet = _reader.readElementText();
    _styleLength += sheet.size();
    _writer.writeStartElement("style");
    _writer.writeAttribute("type", "text/css");
    _writer.writeCharacters(withoutFontNames(sheet));
    _writer.writeEndElement();
    return !reachesOutside(sheet);
}

void Copier::closeElement() {
    _open.pop_back();
    _writer.writeEndElement();
}

// The first value of an attribute wins. Call this only while the newest element's start tag is
// being written, as the cost goes to `_elements.back()`.
void Copier::write(const QString &attribute, const QString &value) {
    if (_written.contains(attribute))
        return;
    _written.insert(attribute);
    _elements.back().ownCost += value.size();
    _writer.writeAttribute(attribute, value);
}

// Walks the drawing as the renderer will. A reference that leads back to itself ends at the depth limit.
bool Copier::spend(int index, int depth, qint64 &budget) const {
    const Element &element = _elements[index];
    // The whole walk shares one budget, so an element is paid for at each use: a group that costs
    // 500 and is referred to ten times takes 5,000.
    budget -= element.ownCost;
    if (budget < 0 || depth > kMaxDepth)
        return false;
    const auto spendOn = [&](int next) { return spend(next, depth + 1, budget); };
    const int target = element.refersTo.isEmpty() ? -1 : _byId.value(element.refersTo, -1);
    return (target < 0 || spendOn(target)) && std::ranges::all_of(element.children, spendOn);
}

} // namespace

std::optional<QByteArray> safeSvg(const QByteArray &source) {
    if (source.size() > kMaxBytes)
        return std::nullopt;
    return Copier(source).run();
}

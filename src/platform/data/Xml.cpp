/*
 * Builds a tree of nodes from the reader's tokens and hands back its root. The parser keeps a
 * stack of open elements: a start tag pushes one, and an end tag moves it into the nodes of the
 * element below. The accessors then walk the tree recursively and return copies.
 */
#include "platform/data/Xml.h"

#include <QXmlStreamReader>

#include <algorithm>
#include <utility>

namespace {

// Counts the document's own entry on the stack too, so 127 nested elements pass and the 128th is
// refused. This also bounds the recursion in text() and markupOf().
constexpr size_t kMaxDepth = 128;
constexpr qsizetype kMaxLength = 4 << 20;

QString markupOf(const std::vector<XmlElement> &nodes) {
    QString markup;
    for (const auto &node : nodes) {
        if (node.isText()) {
            markup += node.characters.toHtmlEscaped();
            continue;
        }
        markup += '<' + node.name;
        // Both places are filled in one call, so a "%1" inside a value stays as it is. Attributes
        // come out in key order, not document order.
        for (const auto &[name, value] : node.attributes.asKeyValueRange())
            markup += QString(R"( %1="%2")").arg(name, value.toHtmlEscaped());
        markup += node.nodes.empty() ? "/>" : '>' + markupOf(node.nodes) + "</" + node.name + '>';
    }
    return markup;
}

XmlElement openedElement(const QXmlStreamReader &reader) {
    XmlElement element{.name = reader.qualifiedName().toString()};
    for (const auto &attribute : reader.attributes())
        element.attributes.insert(attribute.qualifiedName().toString(), attribute.value().toString());
    return element;
}

void addText(XmlElement &parent, const QString &characters) {
    if (!characters.isEmpty())
        parent.nodes.push_back({.characters = characters});
}

} // namespace

std::vector<XmlElement> XmlElement::children() const {
    auto elements = nodes;
    std::erase_if(elements, std::mem_fn(&XmlElement::isText));
    return elements;
}

XmlElement XmlElement::child(const QString &childName) const {
    // Looks at direct nodes only. Runs of text have an empty name, so an empty childName would
    // match the first of them.
    const auto found = std::ranges::find(nodes, childName, &XmlElement::name);
    return found == nodes.end() ? XmlElement() : *found;
}

QString XmlElement::text() const {
    auto result = characters;
    for (const auto &node : nodes)
        result += node.text();
    return result;
}

QString XmlElement::content() const {
    // Plain text comes back unescaped, mixed content escaped: "1 &lt; 2" gives "1 < 2" alone, but
    // keeps "&lt;" beside a tag.
    return std::ranges::all_of(nodes, &XmlElement::isText) ? text() : markupOf(nodes);
}

std::optional<XmlElement> Xml::parse(QAnyStringView xml) {
    if (xml.size() > kMaxLength)
        return {};
    QXmlStreamReader reader(xml.toString().trimmed());
    // Prefixes stay part of the names, and one that is not declared is no error.
    reader.setNamespaceProcessing(false);

    std::vector<XmlElement> open(1); // the document, then each element that has not ended yet
    QString run;                     // the reader hands plain text over in pieces
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isCharacters() && !reader.isCDATA()) {
            run += reader.text();
            continue;
        }
        // Any other token ends the run. Trimming waits until the pieces are joined, or spaces
        // between them would be lost. A comment splits text: "a <!-- --> b" becomes "a" and "b",
        // which text() joins as "ab".
        addText(open.back(), std::exchange(run, {}).trimmed());
        if (reader.isCDATA()) {
            addText(open.back(), reader.text().toString());
        } else if (reader.isStartElement()) {
            open.push_back(openedElement(reader));
        } else if (reader.isEndElement() && open.size() > 1) {
            auto element = std::move(open.back());
            open.pop_back();
            open.back().nodes.push_back(std::move(element));
        }
        if (open.size() > kMaxDepth || !reader.entityDeclarations().isEmpty())
            return {};
    }
    // An error also ends the loop, with a partial tree left on the stack.
    if (reader.hasError() || open.front().nodes.size() != 1)
        return {};
    return std::move(open.front().nodes.front());
}

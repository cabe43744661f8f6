// Small XML documents, read whole: the text table, the version file, the partner configuration.
#pragma once

#include <QAnyStringView>
#include <QMap>
#include <QString>

#include <optional>
#include <vector>

// An element, or (with no name) a run of text among an element's nodes. White space around a run of text does not
// count, except inside a CDATA section.
struct XmlElement {
    QString name;
    QMap<QString, QString> attributes;
    std::vector<XmlElement> nodes; // elements and runs of text, in document order
    QString characters;            // of a run of text

    [[nodiscard]] bool isText() const { return name.isEmpty(); }
    // The nodes that are elements.
    [[nodiscard]] std::vector<XmlElement> children() const;
    // The first child of that name; a missing one reads as empty.
    [[nodiscard]] XmlElement child(const QString &childName) const;
    // All text within, with no tags.
    [[nodiscard]] QString text() const;
    // The text of an element that holds only text; otherwise its inner markup, without the element's own tags.
    [[nodiscard]] QString content() const;
};

namespace Xml {

// The root element of a document in UTF-8 bytes or a string. Gives nothing for one that is malformed, oversized or
// too deeply nested, or that declares entities.
[[nodiscard]] std::optional<XmlElement> parse(QAnyStringView xml);

} // namespace Xml

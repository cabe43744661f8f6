/*
 * Checks an XML reader that turns a document into a tree of elements, and the difference between
 * the texts it offers: text() joins all text below an element, content() keeps inner markup.
 */
#include "platform/data/Xml.h"

#include "support/Loop.h"

#include <gtest/gtest.h>

TEST(Xml, ReadsTextsAttributesAndInnerMarkup) {
    // The blank line before the declaration and the encoding named in it, which isn't that of
    // these UTF-8 bytes, must both be tolerated.
    const auto root = Xml::parse(QByteArray(R"(
        <?xml version="1.0" encoding="GB2312"?>
        <update system="安卓">
            <versionNumber> 1.4.8 </versionNumber> <!-- a remark -->
            <plain> 1 &lt; 2 </plain>
            <kept><![CDATA[ <b>新</b> ]]></kept>
            <description><p align="a&amp;b">修复 &amp; 改进</p><br/>完</description>
        </update>)"));
    ASSERT_TRUE(root);
    EXPECT_EQ(root->attributes["system"], "安卓");
    EXPECT_EQ(root->children().size(), 4u);
    EXPECT_EQ(root->child("versionNumber").text(), "1.4.8");
    // Outer blanks are trimmed and entities resolved, but blanks inside CDATA stay.
    EXPECT_EQ(root->child("plain").content(), "1 < 2");
    EXPECT_EQ(root->child("kept").content(), " <b>新</b> ");
    EXPECT_EQ(root->child("description").content(), R"(<p align="a&amp;b">修复 &amp; 改进</p><br/>完)");
    EXPECT_EQ(root->child("description").text(), "修复 & 改进完");
    // A missing child is an empty element, so lookups can be chained without a check.
    EXPECT_EQ(root->child("missing").child("too").content(), "");
}

TEST(Xml, RefusesWhatIsMalformedOrOutOfBounds) {
    // The last two are well-formed but too deep and too long, the text being 5 MiB. Both documents
    // that declare entities are refused.
    const QByteArray inputs[] = {
        "",
        "text",
        "<a><b></a>",
        "<a>",
        "<a/><b/>",
        R"(<!DOCTYPE a [<!ENTITY x "xx"><!ENTITY y "&x;&x;">]><a>&y;</a>)",
        R"(<!DOCTYPE a [<!ENTITY x SYSTEM "file:///etc/passwd">]><a>&x;</a>)",
        QByteArray("<a>").repeated(10'000) + QByteArray("</a>").repeated(10'000),
        "<a>" + QByteArray(5 << 20, 'x') + "</a>",
    };
    for (const auto &input : inputs)
        EXPECT_FALSE(Xml::parse(input)) << input.left(60).toStdString();
}

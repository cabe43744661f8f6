/*
 * Feeds safeSvg() small drawings and checks whether it gives back a cleaned copy or nothing.
 * Scripts, animation and font names are only dropped from a drawing that is otherwise good. A
 * reference that leads out of the drawing, broken markup or a drawing too costly to render has the
 * whole source refused.
 */
#include "platform/media/SafeSvg.h"

#include <QBuffer>
#include <QImage>
#include <gmock/gmock.h>

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

namespace {

QByteArray svg(const QByteArray &body) {
    return "<svg xmlns='http://www.w3.org/2000/svg' xmlns:xlink='http://www.w3.org/1999/xlink' width='9' height='9'>"
           + body + "</svg>";
}

// One bit a pixel in a single colour compresses well, so a side of 6000 gives 36 million pixels
// from a short text: the length of the source does not show the size of the picture.
QByteArray embeddedPng(int side) {
    QImage picture(side, side, QImage::Format_Mono);
    picture.fill(0);
    QBuffer buffer;
    picture.save(&buffer, "png");
    return "data:image/png;base64," + buffer.data().toBase64();
}

// Each group uses the one before it `copies` times.
QByteArray chainOfUses(int links, int copies) {
    QByteArray groups = "<rect id='g0' width='1' height='1'/>";
    // The rectangles multiply at each link: 3 links of 10 copies draw 1000 in the last group, 12
    // links would draw 10^12. With a single copy the count stays at 1 and just the depth of the
    // references grows.
    for (int link = 1; link <= links; ++link) {
        const QByteArray use = "<use xlink:href='#g" + QByteArray::number(link - 1) + "'/>";
        groups += "<g id='g" + QByteArray::number(link) + "'>" + use.repeated(copies) + "</g>";
    }
    return svg(groups);
}

} // namespace

TEST(SafeSvg, KeepsTheDrawingAndDropsWhatIsNotPartOfIt) {
    const auto copy = safeSvg("<?xml version='1.0'?><!DOCTYPE svg PUBLIC '-//W3C//DTD SVG 1.1//EN' 'svg11.dtd'>"
                              + svg("<style>.a{font-family:Kai;fill:url( '#ink')}</style><script>run()</script>"
                                    "<text id='t' font-family='Kai' x='3'>1 &lt; 二<animateColor/></text>"
                                    "<use href='#t'/><image href='"
                                    + embeddedPng(2) + "'/>"));
    ASSERT_TRUE(copy);
    // A plain href comes back as xlink:href, and "<" in the text must stay escaped.
    EXPECT_THAT(copy->toStdString(),
                AllOf(HasSubstr(".a{fill:url( '#ink')}"), HasSubstr(R"(<text id="t" x="3">1 &lt; 二</text>)"),
                      HasSubstr(R"(<use xlink:href="#t"/>)"), HasSubstr(embeddedPng(2).toStdString()),
                      Not(HasSubstr("run()"))));
    EXPECT_TRUE(safeSvg(chainOfUses(3, 10)));
}

TEST(SafeSvg, RefusesEveryWayOutOfTheDrawing) {
    // Embedded below once under its own type and once labelled as a PNG, so neither nesting a
    // drawing nor a false label gets its outside reference through.
    const QByteArray inner = svg("<image xlink:href='/etc/secret.png'/>").toBase64();
    // Some sources hide the reference until they are parsed: "&#102;ile:" reads as "file:", the
    // prefix x stands for the xlink namespace, and the CDATA section joins up to "@import".
    for (const QByteArray &source : QByteArrayList{
             svg("<image xlink:href='/etc/secret.png'/>"),
             svg("<image href='http://example.org/a.png'/>"),
             svg("<image xlink:href='#secret.png'/>"),
             svg("<image xmlns:x='http://www.w3.org/1999/xlink' x:href='&#102;ile:///secret.png'/>"),
             svg("<image xlink:href='data:image/svg+xml;base64," + inner + "'/>"),
             svg("<image xlink:href='data:image/png;base64," + inner + "'/>"),
             svg("<use xlink:href='other.svg#a'/>"),
             svg("<rect fill='url(other.svg#a)'/>"),
             svg("<style>@im<![CDATA[port 'a.css';]]></style>"),
             "<?xml-stylesheet type='text/css' href='/etc/secret.css'?>" + svg(""),
             "<!DOCTYPE svg [<!ENTITY e SYSTEM 'file:///etc/passwd'>]>" + svg("<text>&e;</text>"),
         })
        EXPECT_FALSE(safeSvg(source)) << source.toStdString();
}

// Entities declared in the source are refused even when small: here "b" grows to just 12 letters.
// The cycles run through a group that uses itself, an xml:id whose xlink:href stands beside a
// harmless href, and two gradients that name each other.
TEST(SafeSvg, RefusesWhatIsBrokenOrWouldNeverFinish) {
    for (const QByteArray &source : QByteArrayList{
             "",
             "<html/>",
             svg("<g>"),
             svg("").chopped(3),
             "<!DOCTYPE svg [<!ENTITY a 'aaaa'><!ENTITY b '&a;&a;&a;'>]>" + svg("<text>&b;</text>"),
             svg(QByteArray("<g>").repeated(5000) + QByteArray("</g>").repeated(5000)),
             svg("<g id='a'><use xlink:href='#a'/></g>"),
             svg("<g xml:id='a'><use href='#none' xlink:href='#a'/></g>"),
             svg("<linearGradient id='a' xlink:href='#b'/><linearGradient id='b' xlink:href='#a'/>"),
             chainOfUses(12, 10),
             chainOfUses(1000, 1),
             svg("<image xlink:href='" + embeddedPng(6000) + "'/>"),
         })
        EXPECT_FALSE(safeSvg(source)) << source.left(300).toStdString();
}

/*
 * Typesets exam questions as SVG without measuring real glyphs, and zips the clips of a whole
 * paper. questionClip() feeds one Page from top to bottom: heading, stem, figure, then options.
 * Each addition appends markup to the body and moves the lower edge down, so the order of calls is
 * the order on the page. The height is known only at the end, when svg() puts the frame around the
 * body. Plain text becomes markup through label(), which escapes it, while figures are markup
 * already and go in as they are.
 */
#include "standin/school/Clips.h"

#include "platform/data/Zip.h"

#include <QRegularExpression>

namespace standin {
namespace {

constexpr int kMargin = 24;
// The box in whose coordinates the figures are drawn. addFigure() centres it by this width and
// keeps this height free.
constexpr int kFigureWidth = 240;
constexpr int kFigureHeight = 140;
const QString kInk = "#333333";
const QString kBlue = "#167efb";

QString typeName(QuestionType type) {
    static const QStringList names{"单选题", "多选题", "填空题", "判断题", "解答题"};
    // Relies on the enum counting from 1 without gaps, in the order of the names: Photo is 5 and
    // picks names[4].
    return names[int(type) - 1];
}

// `y` is the baseline, not the top. The stroke is switched off because addFigure() sets one for
// the whole group, which would outline the letters. Numbers are turned into strings so that one
// arg() call takes everything and a "%1" in the text survives.
QString label(int x, int y, int size, const QString &text, const QString &colour = kInk) {
    return QString(R"(<text x="%1" y="%2" font-size="%3" fill="%4" stroke="none" xml:space="preserve">%5</text>)")
        .arg(QString::number(x), QString::number(y), QString::number(size), colour, text.toHtmlEscaped());
}

// Within kFigureWidth × kFigureHeight.
QString drawing(Figure figure) {
    switch (figure) {
    case Figure::None: return {};
    case Figure::ThreeEighths:
        // The sector runs clockwise from the top of the circle to its lower right, 135 of 360
        // degrees, which is three of the eight parts. Its end lies at 120 + 64 × 0.707 = 165.3 and
        // 70 + 45.3 = 115.3.
        return R"(<path d="M120 70V6A64 64 0 0 1 165.3 115.3Z" fill="#8abefd"/><circle cx="120" cy="70" r="64"/>)"
               R"(<path d="M120 6V134M56 70H184M74.7 24.7L165.3 115.3M165.3 24.7L74.7 115.3"/>)";
    case Figure::RightTriangle:
        // To scale, with 16 units for 1: the side marked 8 is 184 − 56 = 128 long and the side
        // marked 6 is 114 − 18 = 96.
        return R"(<path d="M56 18V114H184Z" fill="#deedff"/><path d="M56 102H68V114"/>)" + label(38, 20, 16, "A")
               + label(190, 122, 16, "B") + label(38, 126, 16, "C") + label(38, 72, 16, "6") + label(114, 134, 16, "8");
    case Figure::Parabola:
        // The origin is at (100, 70) and 15 units across stand for 1. The curve meets the axis at
        // 85 and 145, that is at -1 and 3, so moving a control point falsifies the labels.
        return R"(<path d="M20 70H220L212 66M220 70L212 74M100 136V4L96 12M100 4L104 12"/>)"
               R"(<path d="M70 10Q115 226 160 10" stroke="#167efb"/>)"
               + label(64, 88, 14, "-1") + label(148, 88, 14, "3") + label(104, 86, 14, "O") + label(218, 88, 14, "x")
               + label(108, 14, 14, "y");
    case Figure::Lever:
        // The arms keep their ratio: the pivot at 90 is 60 units from the left end, for 0.2 m, and
        // 120 from the right, for 0.4 m.
        return R"(<path d="M30 40H210" stroke-width="4"/><path d="M90 42L78 66H102Z" fill="#c7c7c7"/>)"
               R"(<path d="M30 40V80M210 40V104L205 94M210 104L215 94"/>)"
               R"(<rect x="8" y="80" width="44" height="34" fill="#deedff"/>)"
               + label(14, 102, 14, "20 N") + label(206, 124, 16, "F") + label(42, 30, 14, "0.2 m")
               + label(132, 30, 14, "0.4 m");
    }
    return {};
}

// In ems, and a little generous: the clip is typeset without the font at hand.
double widthOf(const QString &text) {
    double width = 0;
    // "AB 中" comes to 0.7 + 0.7 + 0.25 + 1 = 2.65.
    for (const QChar letter : text)
        width += letter.unicode() > 0x7f ? 1 : letter == ' ' ? 0.25 : letter.isUpper() ? 0.7 : 0.56;
    return width;
}

// A line may break between Chinese characters and between words, but not before closing punctuation.
QStringList wrap(const QString &text, double ems) {
    // A piece is what must stay together: opening marks, then full-width spaces, a run of ASCII or
    // a single character, then closing marks and the spaces after them. A mark thus never starts a
    // line on its own after a word.
    static const QRegularExpression piece(R"([“《（]*(?:　+|[!-~]+|.)[，。？！、；：”》）]* *)");
    // Begins with one empty line, so back() is valid and an empty text still takes up a line.
    QStringList lines{{}};
    for (const auto &match : piece.globalMatch(text)) {
        // Spaces at the end of the piece do not count, as they may hang over the edge. A piece
        // wider than the line is not divided.
        if (widthOf(lines.back() + match.captured().trimmed()) > ems)
            lines << QString();
        lines.back() += match.captured();
    }
    return lines;
}

// Sets blocks one below the other.
class Page {
public:
    explicit Page(Layout layout)
        : _layout(layout), _width(layout == Layout::Phone ? 540 : 475), _fontSize(layout == Layout::Phone ? 23 : 17) {}

    void addHeading(const QString &text) {
        _bottom += _fontSize;
        _body += label(kMargin, _bottom, _fontSize * 5 / 6, text, kBlue);
    }

    void addParagraph(const QString &text, const QString &bullet = {}) {
        // With a bullet the text is indented by one and a half letters, and its further lines keep
        // that indent: on a phone 24 + 34 = 58.
        const int left = kMargin + (bullet.isEmpty() ? 0 : _fontSize * 3 / 2);
        _bottom += _fontSize / 3;
        // Placed one line height further down, which is the baseline that the loop below gives to
        // the first line of text.
        if (!bullet.isEmpty())
            _body += label(kMargin, _bottom + lineHeight(), _fontSize, bullet, kBlue);
        // Equal margins left and right without a bullet: on a phone (540 − 24 − 24) / 23 is about
        // 21.4 ems, on a tablet 427 / 17 about 25.1.
        for (const auto &line : wrap(text, double(_width - kMargin - left) / _fontSize)) {
            _bottom += lineHeight();
            _body += label(left, _bottom, _fontSize, line);
        }
    }

    void addFigure(const QString &figure) {
        const int top = _bottom + _fontSize;
        _body += QString(R"svg(<g transform="translate(%1 %2)" fill="none" stroke="%3" stroke-width="1.5">%4</g>)svg")
                     .arg(QString::number((_width - kFigureWidth) / 2), QString::number(top), kInk, figure);
        _figureEnd = top + kFigureHeight;
        if (_layout == Layout::Phone) // the board is wide and low, so there the options stand beside the figure
            _bottom = _figureEnd;
    }

    [[nodiscard]] QByteArray svg() const {
        return QString(R"(<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" width="%1" )"
                       R"(height="%2" viewBox="0 0 %1 %2"><rect width="%1" height="%2" fill="#ffffff"/>)"
                       R"(<g font-family="Noto Sans CJK SC">%3</g></svg>)")
            .arg(QString::number(_width), QString::number(std::max(_bottom, _figureEnd) + kMargin), _body)
            .toUtf8();
    }

private:
    // In whole units: 36 for the phone's 23 and 27 for the tablet's 17.
    [[nodiscard]] int lineHeight() const { return _fontSize * 8 / 5; }

    Layout _layout;
    int _width;
    int _fontSize;
    // The baseline of the last line, or the lower edge of a figure that has the full width to
    // itself. Each addition continues from here.
    int _bottom = kMargin / 2;
    int _figureEnd = 0;
    QString _body;
};

} // namespace

QString optionLetter(int index) {
    return QChar('A' + index);
}

QByteArray questionClip(const Question &question, int position, Layout layout) {
    Page page(layout);
    page.addHeading(QString("第 %1 题　%2（%3 分）").arg(position).arg(typeName(question.type)).arg(question.score));
    page.addParagraph(question.stem);
    if (question.figure != Figure::None)
        page.addFigure(drawing(question.figure));
    // Options are lettered by their place, so the order in the question must agree with the
    // letters in its answer.
    for (int index = 0; const auto &option : question.options)
        page.addParagraph(option, optionLetter(index++) + '.');
    return page.svg();
}

QByteArray paperPackage(const Paper &paper, Layout layout) {
    Zip::Entries entries;
    for (const auto &question : paper.questions) {
        // Counted before the insertion: the first question finds no entries and becomes
        // "0001.svg".
        const int position = int(entries.size()) + 1;
        entries[QString("%1.svg").arg(position, 4, 10, QChar('0'))] = questionClip(question, position, layout);
    }
    return Zip::write(entries);
}

} // namespace standin

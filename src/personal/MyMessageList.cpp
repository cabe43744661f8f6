/*
 * Shows one record at a time and keeps nothing of it in the row: summary, read mark and open
 * height are written into the shared record. `showList()` draws from that record, `activated()`
 * changes it and dispatches `HEIGHT_CHANGE` on the list, and the list's owner redraws, which leads
 * back to `heightOf()` and `showList()`. Measuring and drawing must use the same format and width,
 * so `layOut()` and the content text share their constants.
 */
#include "personal/MyMessageList.h"

#include "core/base/BaseBitMap.h"
#include "core/base/CommText.h"
#include "core/base/qorin.h"
#include "personal/MessageRecord.h"
#include "widgets/BaseText.h"
#include "widgets/RecycledList.h"

#include <QTextBoundaryFinder>

#include <algorithm>

using namespace StyleConfig;

namespace {

constexpr qreal kWidth = 1078; // centred: one unit in from either edge
constexpr qreal kLeft = (qorin::AppWidth - kWidth) / 2;
constexpr qreal kHeight = 240;
constexpr qreal kDeleteWidth = 240;
constexpr qreal kPartsSlide = 220; // as the delete area comes out
constexpr QPointF kTitlePos{44, 65};
constexpr qreal kTitleWidth = 620;
constexpr qreal kNewSignGap = 20;
constexpr qreal kArrowColumn = 125;
constexpr qreal kDateWidth = 200;
// The date's column ends at 1078 - 125 - 30 = 923 and begins at 723, clear of the title, which
// ends at 44 + 620 = 664.
constexpr qreal kDateRight = kWidth - kArrowColumn - 30;
constexpr qreal kContentGap = 32; // below the title
constexpr qreal kContentWidth = kWidth - 169;
constexpr qreal kBottomMargin = 95;
constexpr TextFormat kContentFormat{.size = F2, .color = C2};
constexpr auto kDots = "...";
constexpr int kLongestLine = 400; // more UTF-16 units than any line has room for

TextLayout layOut(const QString &text) {
    return {{.text = text}, kContentFormat, kContentWidth, true};
}

} // namespace

MyMessageList::MyMessageList()
    : DeletableRow({kWidth, kHeight}, {.separator = Separator::Top,
                                       .deleteKey = "MyMessageViewListDelTxt",
                                       .pressCloses = PressCloses::All,
                                       .wholeRowTicks = false,
                                       .areaPressScrolls = true,
                                       .editingShutsAtOnce = true}),
      _parts(body().add()) {
    const auto heading = _parts->addAt(kTitlePos);
    heading->keepAspect(Qt::AlignLeft | Qt::AlignVCenter);
    // The title comes first because its height, read before any record is shown, centres the new
    // mark and places the content below.
    _title = heading->add<BaseText>(" ", kTitleWidth, F5, C3, Align::Left, TextOptions{.ellipsis = true});
    _newSign = heading->addChild(BaseBitMap::getBitMap("/res/global/ic_Tips.png"));
    _newSign->setName("newMark");
    _newSign->centreY(_title->height());
    _date = _parts->addAt<BaseText>({kDateRight - kDateWidth, kTitlePos.y()}, " ", kDateWidth, F5, C3, Align::Right);
    _content =
        _parts->addAt<BaseText>({kTitlePos.x(), kTitlePos.y() + _title->height() + kContentGap}, "", kContentWidth,
                                kContentFormat.size, kContentFormat.color, Align::Left, TextOptions{.wrap = true});
    addArrow();
    setX(kLeft);
}

void MyMessageList::addArrow() {
    // The path is drawn around its own origin, so a turn by 180 degrees flips the arrow from down
    // to up without moving it.
    QPainterPath chevron({-20, -10});
    chevron.lineTo(0, 10);
    chevron.lineTo(20, -10);
    _arrow = _parts->addAt({_mw - kArrowColumn / 2, kHeight / 2});
    _arrow->graphics().strokePath(chevron, {C9, 3});
    _arrow->keepAspect();
}

void MyMessageList::slid(qreal openness) {
    // At full openness the parts stand 240 - 220 = 20 units further right within the body; at 0
    // they are back at its left edge.
    _parts->setX(openness * (kDeleteWidth - kPartsSlide));
}

qreal MyMessageList::heightOf(const Value &record) {
    // A collapsed record has an open height of 0 and so gets the 240 of a normal row.
    return std::max<qreal>(kHeight, MessageRecord(record).openHeight());
}

QString MyMessageList::summaryOf(const QString &content) {
    const auto beginning = content.left(kLongestLine);
    std::vector<qsizetype> ends;
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, beginning);
    // Collects the end of each whole character, so that a cut never splits a surrogate pair or a
    // combining sequence. `toNextBoundary()` gives -1 at the end, which stops the loop.
    while (characters.toNextBoundary() > 0)
        ends.push_back(characters.position());
    // A binary search, valid because a shorter beginning fits wherever a longer one does. Even 400
    // ends need only about nine layouts.
    const auto firstTooLong = std::ranges::partition_point(
        ends, [&](qsizetype end) { return layOut(beginning.left(end) + kDots).lines().size() == 1; });
    // The result is empty when there is no content, or when not even the first character fits
    // beside the dots.
    return firstTooLong == ends.begin() ? QString() : beginning.left(*std::prev(firstTooLong));
}

void MyMessageList::showList() {
    const MessageRecord message(_data);
    _title->setText(message.title());
    _newSign->setVisible(message.isNew());
    // Must follow `setText()`, as it reads the new text's width. The limit keeps the mark beside a
    // shortened title: at most 620 + 20 units from the title's left edge.
    _newSign->setX(std::min(_title->textWidth(), kTitleWidth) + kNewSignGap);
    _date->setText(Comm::timeToStr(message.sendTime(), Comm::TimeForm::ShortDate));

    // Measured once for each record and then kept there, so scrolling does not repeat the search.
    // An empty summary counts as not measured.
    if (message.shortContents().isEmpty())
        message.setShortContents(summaryOf(message.content()));
    _content->setText(message.isExpanded() ? message.content() : message.shortContents() + kDots);
    _content->fitHeight();

    // Rows are reused, so everything that depends on the record or the mode is set each time, in
    // both directions.
    _arrow->setVisible(!isEditing());
    _arrow->setRotation(message.isExpanded() ? 180 : 0);
    _arrow->setName(message.isExpanded() ? "close" : "open");
}

void MyMessageList::activated() {
    const MessageRecord message(_data);
    message.setRead();
    // The arrow's square stands at the row's right end, centred in the collapsed height.
    const QRectF arrow(_mw - kArrowColumn, (kHeight - kArrowColumn) / 2, kArrowColumn, kArrowColumn);
    const bool isOnArrow = arrow.contains(pointer());
    // A tap anywhere expands a collapsed row, but only one on the arrow collapses it again. The
    // full text is laid out separately because `_content` still holds the summary. With the
    // content at y = 150 and a text 300 high, the row becomes 150 + 300 + 95 = 545.
    if (!message.isExpanded())
        message.expandTo(int(_content->y() + layOut(message.content()).size().height() + kBottomMargin));
    else if (isOnArrow)
        message.collapse();
    else
        return;
    list().dispatch(HEIGHT_CHANGE, _data);
}

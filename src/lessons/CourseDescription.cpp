/*
 * Builds the page once, from top to bottom, and puts it in a scrolling window. Each block is
 * placed from the bottom edge of the one above it, so the order of building matters. The height of
 * the finished page is kept, and setHeight() uses it to fit the scrolling range whenever the
 * window's height changes.
 */
#include "lessons/CourseDescription.h"

#include "core/base/LanguageManager.h"
#include "core/base/StyleConfig.h"
#include "core/base/qorin.h"
#include "widgets/BaseText.h"

using LanguageManager::getString;
using namespace StyleConfig;

namespace {

constexpr qreal kMargin = 50;
constexpr qreal kInnerWidth = qorin::AppWidth - 2 * kMargin;
constexpr qreal kValueGap = 16;
constexpr qreal kUnitGap = 6;

Ref<Node> makeFact(const CourseDescription::Fact &fact, qreal width, const DescriptionLayout &layout) {
    auto cell = make<Node>();
    cell->keepAspect(Qt::AlignLeft | Qt::AlignVCenter);
    const auto label = cell->add<BaseText>(getString(fact.labelKey) + ":", BaseText::kFit, F4, layout.labelColor);
    const qreal valueLeft = label->right() + kValueGap;
    // The value gets what the label leaves of the cell: in a cell 540 wide with a label ending at
    // 110, it starts at 126 and has 414.
    const auto value = cell->addAt<BaseText>({valueLeft, 0}, fact.value, width - valueLeft, F4, C2, Align::Left,
                                             TextOptions{.ellipsis = true, .height = label->height()});
    if (!fact.unit.isEmpty()) {
        const auto unit = cell->add<BaseText>(fact.unit, BaseText::kFit, F5, C2);
        // Placed by the width of the text, not of the box, which reaches to the cell's end.
        unit->setPos(valueLeft + value->textWidth() + kUnitGap, value->bottom() - unit->height() - 2);
    }
    return cell;
}

Ref<Node> makeFactRows(const std::vector<CourseDescription::Fact> &facts, const DescriptionLayout &layout) {
    auto rows = make<Node>();
    const auto drawLine = [&](qreal y) { rows->graphics().fillRect({kMargin, y, kInnerWidth, layout.lineHeight}, C5); };
    const auto &columns = layout.columns;
    drawLine(0);
    for (int index = 0; const auto &fact : facts) {
        // Facts fill the rows from left to right: index 3 gives row 1, column 1.
        const auto [row, column] = std::div(index++, 2);
        // The left cell ends where the right column begins, 590 - 50 = 540 by default; the right
        // one ends at the inner margin.
        const qreal width = column == 0 ? columns[1] - columns[0] : kMargin + kInnerWidth - columns[1];
        const auto cell = rows->addChild(makeFact(fact, width, layout));
        cell->setX(columns[size_t(column)]);
        cell->centreY(layout.rowHeight, row * layout.rowHeight);
        // Drawn with the left-hand fact, so a row gets one line even when an odd last fact stands
        // alone in it.
        if (column == 0)
            drawLine((row + 1) * layout.rowHeight);
    }
    return rows;
}

} // namespace

CourseDescription::CourseDescription(const Content &content, qreal height, const DescriptionLayout &layout)
    : _window(make<Scroll>()) {
    const auto page = make<Node>();
    page->add<TeacherStrip>(content.teacher, layout.teacher);
    const auto facts = page->addChild(makeFactRows(content.facts, layout));
    facts->setY(layout.teacher.height);
    const auto heading = page->addAt<BaseText>({kMargin, facts->bottom() + layout.headingGap},
                                               getString("global_instruction"), kInnerWidth, layout.headingSize, C2);
    const qreal textWidth = qorin::AppWidth - 2 * layout.textMargin;
    const auto text =
        page->addAt<BaseText>({layout.textMargin, heading->bottom() + layout.textGap}, content.introduction, textWidth,
                              F4, layout.textColor, Align::Left, TextOptions{.wrap = true, .leading = layout.leading});
    // Must be known before setHeight() is called below, which takes the scrolling range from it.
    _contentHeight = text->bottom() + layout.endGap;

    _window->setViewPort(page);
    _window->setWidth(qorin::AppWidth);
    _window->_canScrollToX = false;
    addChild(_window);
    setHeight(height);
}

// The content is a little higher than the window at least, so that it always gives under a drag.
void CourseDescription::setHeight(qreal height) {
    // A page of 600 in a window of 800 gets an extent of 801, one unit to scroll.
    const qreal extent = std::max(height + 1, _contentHeight);
    _window->viewPort()->graphics().clear().hitRect({0, 0, qorin::AppWidth, extent});
    _window->setHeight(height);
    _window->update();
    // A window that grows may leave the old position past the end: with a page of 1000, going from
    // 800 to 900 lowers the limit from 200 to 100.
    _window->setVerticalScrollPosition(std::min(_window->verticalScrollPosition(), extent - height));
}

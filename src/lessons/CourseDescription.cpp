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
constexpr qreal kLineHeight = 2;
constexpr qreal kRowHeight = 120;
constexpr qreal kColumnWidth = 540;
constexpr qreal kValueGap = 16;
constexpr qreal kUnitGap = 6;
constexpr qreal kHeadingGap = 44;
constexpr qreal kTextGap = 24;
constexpr qreal kLeading = 14;

Ref<Node> makeFact(const CourseDescription::Fact &fact, qreal width) {
    auto cell = make<Node>();
    cell->keepAspect(Qt::AlignLeft | Qt::AlignVCenter);
    const auto label = cell->add<BaseText>(getString(fact.labelKey) + ":", BaseText::kFit, F4, C3);
    const qreal valueLeft = label->right() + kValueGap;
    const auto value = cell->addAt<BaseText>({valueLeft, 0}, fact.value, width - valueLeft, F4, C2, Align::Left,
                                             TextOptions{.ellipsis = true, .height = label->height()});
    if (!fact.unit.isEmpty()) {
        const auto unit = cell->add<BaseText>(fact.unit, BaseText::kFit, F5, C2);
        unit->setPos(valueLeft + value->textWidth() + kUnitGap, value->bottom() - unit->height() - kLineHeight);
    }
    return cell;
}

Ref<Node> makeFactRows(const std::vector<CourseDescription::Fact> &facts) {
    auto rows = make<Node>();
    const auto drawLine = [&](qreal y) { rows->graphics().fillRect({kMargin, y, kInnerWidth, kLineHeight}, C5); };
    drawLine(0);
    for (int index = 0; const auto &fact : facts) {
        const auto [row, column] = std::div(index++, 2);
        const auto cell = rows->addChild(makeFact(fact, column == 0 ? kColumnWidth : kInnerWidth - kColumnWidth));
        cell->setX(kMargin + column * kColumnWidth);
        cell->centreY(kRowHeight, row * kRowHeight);
        if (column == 0)
            drawLine((row + 1) * kRowHeight);
    }
    return rows;
}

} // namespace

CourseDescription::CourseDescription(const Content &content, qreal height) : _window(make<Scroll>()) {
    const auto page = make<Node>();
    page->add<TeacherStrip>(content.teacher);
    const auto facts = page->addChild(makeFactRows(content.facts));
    facts->setY(TeacherStrip::kHeight);
    const auto heading = page->addAt<BaseText>({kMargin, facts->bottom() + kHeadingGap},
                                               getString("global_instruction"), kInnerWidth, F2, C2);
    const auto text = page->addAt<BaseText>({kMargin, heading->bottom() + kTextGap}, content.introduction, kInnerWidth,
                                            F4, C3, Align::Left, TextOptions{.wrap = true, .leading = kLeading});
    _contentHeight = text->bottom() + kMargin;

    _window->setViewPort(page);
    _window->setWidth(qorin::AppWidth);
    _window->_canScrollToX = false;
    addChild(_window);
    setHeight(height);
}

// The content is a little higher than the window at least, so that it always gives under a drag.
void CourseDescription::setHeight(qreal height) {
    const qreal extent = std::max(height + 1, _contentHeight);
    _window->viewPort()->graphics().clear().hitRect({0, 0, qorin::AppWidth, extent});
    _window->setHeight(height);
    _window->update();
    _window->setVerticalScrollPosition(std::min(_window->verticalScrollPosition(), extent - height));
}

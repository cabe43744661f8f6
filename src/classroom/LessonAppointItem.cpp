/*
 * Draws a list row in one of two shapes, chosen by whether its entry carries a lesson. The parts
 * of both shapes are built once, and showList switches between them. heightOf makes the same
 * choice, so the height it reports fits the shape drawn.
 */
#include "classroom/LessonAppointItem.h"

#include "core/base/Comm.h"
#include "core/base/qorin.h"

using namespace StyleConfig;

namespace {

constexpr qreal kHeadingHeight = 100;
constexpr qreal kLessonHeight = 156;
constexpr qreal kDayLeft = 30;
constexpr qreal kMargin = 78; // before the time, and between time and name
constexpr int kCutCharacters = 3;
constexpr auto kEntryKey = "entry";

} // namespace

// _day is created inside _heading, so _heading must stay declared before it in the class.
LessonAppointItem::LessonAppointItem()
    : ListRow({qorin::AppWidth, kLessonHeight}, Separator::Top),
      _time(addAt<BaseText>({kMargin, 0}, "", BaseText::kFit, F2)), _name(addAt<BaseText>({}, "", qorin::AppWidth, F2)),
      _heading(add()), _day(_heading->addAt<BaseText>({kDayLeft, 0}, "", qorin::AppWidth / 2, F4, C2)) {
    _heading->graphics().fillRect({0, 0, qorin::AppWidth, kHeadingHeight}, C6);
    _day->centreY(kHeadingHeight);
    _time->centreY(kLessonHeight);
    _name->centreY(kLessonHeight);
}

Value LessonAppointItem::recordOf(const ClassSchedule::Entry &entry) {
    return Value::record({{kEntryKey, Value::object(entry)}});
}

ClassSchedule::Entry LessonAppointItem::entryOf(const Value &record) {
    return record[kEntryKey].as<ClassSchedule::Entry>();
}

qreal LessonAppointItem::heightOf(const Value &record) {
    return entryOf(record).lesson ? kLessonHeight : kHeadingHeight;
}

void LessonAppointItem::showList() {
    const auto [day, lesson, opensDay, isRunning] = entryOf(_data);
    setClickEnable(lesson.has_value());
    setSeparator(lesson && !opensDay ? Separator::Top : Separator::None);
    _heading->setVisible(!lesson);
    _day->setText(day);
    // Both outcomes are set each time, since a reused row may still carry the colour of another
    // lesson.
    for (const auto &label : {_time, _name}) {
        label->setVisible(lesson.has_value());
        label->setColor(isRunning ? C1 : C3);
    }
    // A heading ends here, because everything below dereferences the lesson.
    if (!lesson)
        return;
    _time->setText(Comm::timeToStr(lesson->startTime(), Comm::TimeForm::Clock) + "-"
                   + Comm::timeToStr(lesson->endTime(), Comm::TimeForm::Clock));
    // The time's text must be set first, as its width places the name: a time 300 wide puts the
    // name at 78 + 300 + 78 = 456, and the name then reaches the row's right edge.
    const qreal nameWidth = qorin::AppWidth - 2 * kMargin - _time->width();
    _name->setX(_time->right() + kMargin);
    _name->setWidth(nameWidth);
    _name->setText(firstLineOf(lesson->name(), _name->format(), nameWidth, kCutCharacters));
}

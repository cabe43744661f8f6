/*
 * Lays out one lesson row at construction and refills it from the current record whenever
 * `showList` runs. The subclass may restack the lines with `stackLines`, while the price and play
 * count share one parent and so move together. Covers follow one of two paths: `WhenShown` asks
 * for the subject's picture in `showList`, while `AtRest` shows what the record holds and leaves
 * the asking to `loadPictures`.
 */
#include "ondemand/FastDemandLessonList.h"

#include "core/base/Comm.h"
#include "core/base/LanguageManager.h"
#include "core/base/qorin.h"
#include "lessons/DemandRecord.h"

using namespace StyleConfig;

namespace {

constexpr QSizeF kSize(qorin::AppWidth, 304);
constexpr qreal kCoverX = 30;
constexpr qreal kTextX = 388;
constexpr qreal kTitleY = 52;
constexpr qreal kTitleWidth = 640;
constexpr qreal kTeacherWidth = 540;
constexpr qreal kPlaysGap = 33;
constexpr TextOptions kOneLine{.ellipsis = true};
constexpr auto kCoverKey = "bmd";

} // namespace

FastDemandLessonList::FastDemandLessonList(Separator separator, Covers covers)
    : ListRow(kSize, separator), _covers(covers),
      _cover(addAt<CoverPicture>({kCoverX, 0}, CoverPicture::kShippedSize, CoverFit::Whole)),
      _title(addAt<BaseText>({kTextX, kTitleY}, " ", kTitleWidth, F3, C2, Align::Left, kOneLine)),
      _teacher(addAt<BaseText>({kTextX, 0}, " ", kTeacherWidth, F4, C3)) {
    _cover->centreY(kSize.height());
    _teacher->centreY(kSize.height());
    // The picture is kept on the record, not in the row, because the row is refilled with other
    // records; the next `showList` of this record then finds it under `kCoverKey`.
    if (_covers == Covers::AtRest)
        _cover->on(CoverPicture::LOADED, this, [this] { _data.set(kCoverKey, Value::object(_cover->image())); });

    // As far under the teacher as the teacher is under the title.
    const qreal priceY = _teacher->bottom() + _teacher->y() - _title->bottom();
    _priceLine = Comm::keepAspect(addAt({kTextX, priceY}), Qt::AlignLeft | Qt::AlignVCenter);
    _price = _priceLine->add<BaseText>(" ", BaseText::kFit, F4);
    _plays = _priceLine->add<BaseText>(" ", BaseText::kFit, F5);
    // The smaller play count ends 2 units above the bottom of the price, so the two read as one
    // line.
    _plays->setY(_price->bottom() - _plays->height() - 2);
}

// Works from the top down, since each line is placed from the bottom of the one above. With
// `titleY` 40, a title 50 high and a `teacherGap` of 20, the teacher line starts at 110.
void FastDemandLessonList::stackLines(qreal titleY, qreal teacherGap, qreal priceGap) {
    _title->setY(titleY);
    _teacher->setY(_title->bottom() + teacherGap);
    _priceLine->setY(_teacher->bottom() + priceGap);
}

void FastDemandLessonList::showList() {
    const DemandRecord lesson(_data);
    if (_covers == Covers::AtRest)
        _cover->show(_data[kCoverKey].as<QImage>());
    else
        _cover->setSubject(lesson.subjectId());
    _title->setText(lesson.name().isEmpty() ? "--" : firstLineOf(lesson.name(), _title->format(), kTitleWidth, 1));
    _teacher->setText(lesson.teacherLine("  "));
    _price->setText(lesson.priceText());
    _plays->setText(LanguageManager::getString("LessonSclesSum") + ":" + QString::number(lesson.playCount()));
    // Set after the price's text, whose width decides the place: a price ending at 120 puts the
    // count at 153.
    _plays->setX(_price->right() + kPlaysGap);

    // Each label gets its colour at every call, unread lessons included; otherwise a row that had
    // shown a read lesson would stay grey for the next one.
    for (const auto &[label, color] : {std::pair{_title, C2}, {_teacher, C3}, {_price, C1}, {_plays, C3}})
        label->setColor(lesson.isRead() ? C4 : color);
}

void FastDemandLessonList::loadPictures() {
    // A record that already holds its picture is not asked for again.
    if (_covers == Covers::AtRest && _data[kCoverKey].as<QImage>().isNull())
        _cover->setSubject(DemandRecord(_data).subjectId());
}

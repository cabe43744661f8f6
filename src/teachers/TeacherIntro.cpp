/*
 * Builds the introduction from top to bottom in the constructor. _end is the shared cursor: each
 * part is drawn at it and moves it down, so the order of the calls is the order on screen. fill
 * only resizes the touch area of the ground, which is added first and lies beneath the rest.
 */
#include "teachers/TeacherIntro.h"

#include "core/base/Comm.h"
#include "core/base/LanguageManager.h"
#include "core/base/StyleConfig.h"
#include "core/base/SubjectData.h"
#include "core/base/qorin.h"
#include "teachers/TeacherRules.h"
#include "widgets/BaseText.h"

using namespace StyleConfig;
using LanguageManager::getString;

namespace {

constexpr qreal kMargin = 62;
constexpr qreal kWidth = qorin::AppWidth - 2 * kMargin;
constexpr qreal kFactHeight = 125;
constexpr qreal kValueGap = 60; // after the widest label, the registration date's
constexpr qreal kBandHeight = 30;
constexpr qreal kTagsHeadingGap = 40;  // below the band
constexpr qreal kIntroHeadingGap = 50; // below the band
constexpr qreal kContentGap = 56;
constexpr qreal kTagsEnd = 40; // above the next band
constexpr qreal kLeading = 28;
constexpr qreal kWidestTag = 940;
constexpr qreal kTagCorner = 60;

QString orDashes(const QString &text) {
    return text.isEmpty() ? "--" : text;
}

} // namespace

TeacherIntro::TeacherIntro(const TeacherRecord &teacher, const QString &memberId) : _ground(add()) {
    addFacts(teacher, memberId);
    addHeading("styleTag", kTagsHeadingGap);
    // An empty list must not reach addTags, which takes the last outline to find its end.
    if (const auto tags = teacher.styleTags(); tags.isEmpty())
        addParagraph("老师没有添加标签.");
    else
        addTags(tags);
    _end += kTagsEnd;
    addHeading("global_teacherInstruction", kIntroHeadingGap);
    addParagraph(teacher.introduction());
}

void TeacherIntro::fill(qreal height) {
    // Cleared first, so that a larger area from an earlier call does not remain. With _end at 900,
    // a height of 1170 gives 1170; with _end at 2000, it stays 2000.
    _ground->graphics().clear().hitRect({0, 0, qorin::AppWidth, std::max(_end, height)});
}

void TeacherIntro::addFacts(const TeacherRecord &teacher, const QString &memberId) {
    const std::pair<QString, QString> facts[] = {
        {"global_codeId", orDashes(memberId)},
        {"global_bigGrade", orDashes(teacher.stageName())},
        {"global_teaSubject", SubjectData::getNameById(teacher.subjectId())},
        {"global_school", teacher.value().has("schoolName") ? teacher.schoolName() : "--"},
        {"global_city", teacher.cityName()},
        {"global_regDate", teacher.registrationDate()},
    };
    // Measures a label that is never added, so that all values start in one column.
    const qreal valueX =
        kMargin + make<BaseText>(getString("global_regDate") + ":", BaseText::kFit, F4, C3)->width() + kValueGap;
    for (const auto &[key, value] : facts) {
        // Draws the line above each fact except the first, where _end is still 0. Six facts of 125
        // then end at 750.
        if (_end > 0)
            graphics().strokeLine({0, _end}, {qorin::AppWidth, _end}, {C5});
        addAt<BaseText>({kMargin, 0}, getString(key) + ":", BaseText::kFit, F4, C3)->centreY(kFactHeight, _end);
        addAt<BaseText>({valueX, 0}, value, qorin::AppWidth - kMargin - valueX, F4, C2, Align::Left,
                        TextOptions{.ellipsis = true})
            ->centreY(kFactHeight, _end);
        _end += kFactHeight;
    }
}

void TeacherIntro::addHeading(const QString &key, qreal gap) {
    graphics().fillRect({0, _end, qorin::AppWidth, kBandHeight}, C6);
    // With a gap of 40 the heading starts 30 + 40 = 70 below the former end.
    const auto heading = addAt<BaseText>({kMargin, _end + kBandHeight + gap}, getString(key), kWidth, F2, C2);
    _end = heading->bottom() + kContentGap;
}

void TeacherIntro::addTags(const QStringList &tags) {
    const auto group = Comm::keepAspect(addAt({0, _end}), Qt::AlignLeft | Qt::AlignTop);
    std::vector<qreal> widths;
    for (const auto &tag : tags) {
        const auto label = group->add<BaseText>(tag, BaseText::kFit, F4, C3);
        // Shortened before its width is recorded, so that the outline fits the text on show.
        if (label->width() > kWidestTag)
            label->setText(firstLineOf(tag, label->format(), kWidestTag, 1));
        widths.push_back(label->width());
    }
    const auto outlines = TeacherRules::layOutTags(widths);
    for (int index = 0; const auto &outline : outlines) {
        group->graphics().strokeRoundRect(outline, kTagCorner, {C9});
        // Relies on the labels being the group's only children, in the order of the widths;
        // another child would shift the pairing.
        group->childAt(index++)->centreIn(outline);
    }
    // The outlines count from the group's top, which lies at _end, so the last bottom is added and
    // not assigned.
    _end += outlines.back().bottom();
}

void TeacherIntro::addParagraph(const QString &text) {
    // The text is placed in the page's own coordinates, so its bottom is the new end as it stands.
    _end = addAt<BaseText>({kMargin, _end}, text, kWidth, F4, C3, Align::Left,
                           TextOptions{.wrap = true, .leading = kLeading})
               ->bottom();
}

/*
 * Shows a star count and, a fixed gap to its right, the number of followers.
 */
#include "teachers/TeacherRating.h"

#include "core/base/LanguageManager.h"
#include "core/base/StyleConfig.h"

namespace {

constexpr qreal kGap = 20;

} // namespace

TeacherRating::TeacherRating(int fontSize)
    : _stars(add<StarBox>()), _followers(add<BaseText>("", BaseText::kFit, fontSize, StyleConfig::C4)) {
    keepAspect(Qt::AlignLeft | Qt::AlignVCenter);
}

void TeacherRating::show(int stars, int followers) {
    _stars->changeStarNum(stars);
    _followers->setText(QString::number(followers) + LanguageManager::getString("global_peopleLikeNum"));
    // Set after the stars change, since the offset is taken from their right edge.
    _followers->setX(_stars->right() + kGap);
    _followers->centreY(_stars->height());
}

#include "classroom/OwnLessonCard.h"

#include "core/base/BaseBitMap.h"
#include "core/base/Comm.h"
#include "core/base/LanguageManager.h"
#include "core/base/StyleConfig.h"

using namespace StyleConfig;

namespace {

constexpr qreal kTextX = 234;
constexpr qreal kTitleY = 38;
constexpr qreal kTitleWidth = 702;
constexpr qreal kLineWidth = 560;
constexpr qreal kStartY = 168;
constexpr qreal kClockGap = 10;
constexpr qreal kStatusWidth = 220;
constexpr qreal kStatusX = OwnLessonCard::kSize.width() - kStatusWidth - 45;
constexpr TextOptions kOneLine{.ellipsis = true};

Ref<BaseText> addStartLine(Node &card) {
    const auto line = Comm::keepAspect(card.addAt({kTextX, kStartY}), Qt::AlignLeft | Qt::AlignVCenter);
    const auto clock = line->addChild(BaseBitMap::getBitMap("/res/global/ic_time_s.png"));
    auto label = line->addAt<BaseText>({clock->right() + kClockGap, 0}, "", kLineWidth, F4, C4, Align::Left, kOneLine);
    clock->centreY(label->height());
    return label;
}

} // namespace

OwnLessonCard::OwnLessonCard()
    : head(add<HeadPicture>(HeadPictureOptions{.fetchesAtOnce = false})),
      title(addAt<BaseText>({kTextX, kTitleY}, "", kTitleWidth, F3, C2, Align::Left,
                            TextOptions{.bold = true, .ellipsis = true})),
      teacher(addAt<BaseText>({kTextX, 0}, "", kLineWidth, F4, C4, Align::Left, kOneLine)), start(addStartLine(*this)),
      status(addAt<BaseText>({kStatusX, 0}, "", kStatusWidth, F4, C1, Align::Right, kOneLine)) {
    setTouchable(false);
    head->centreIn({0, 0, kTextX, kSize.height()});
    teacher->centreY(kSize.height());
    status->centreY(kSize.height());
}

QString OwnLessonCard::priceText(const LessonRecord &lesson) {
    return lesson.namesPrice() ? "￥" + QString::number(lesson.price(), 'f', 2)
                               : LanguageManager::getString("global_free");
}

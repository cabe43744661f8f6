/*
 * Shows one member as a centred head with an ellipsised name below; `show` sets whose head it is,
 * and the picture is left to `loadHead`, as `fetchesAtOnce` is off.
 */
#include "classroom/UserListBox.h"

#include "core/base/StyleConfig.h"

namespace {

constexpr QPointF kHeadPosition{(UserListBox::kSize.width() - HeadData::kSide) / 2, 36};
constexpr qreal kNameMargin = 15;

} // namespace

// The name is placed by `_head->bottom()`, so `_head` must stay declared before `_name`.
UserListBox::UserListBox()
    : _head(addAt<HeadPicture>(kHeadPosition, HeadPictureOptions{.fetchesAtOnce = false})),
      _name(addAt<BaseText>({kNameMargin, _head->bottom() + kNameMargin}, "", kSize.width() - 2 * kNameMargin,
                            StyleConfig::F3, StyleConfig::C3, Align::Center, TextOptions{.ellipsis = true})) {}

void UserListBox::show(const ClassMember &member) {
    _head->setAccount(member.account, member.sex, member.role);
    _name->setText(member.realName);
}

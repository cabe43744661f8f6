// The photo that answers a photo question, as large as the screen allows, with the offer to change it. It changes
// nothing itself. Its parameter is {qdata: the `QuestionList`, index: the question's position}.
#pragma once

#include "core/shell/View.h"
#include "widgets/TopBar.h"

#include <QImage>

class ShowImgView final : public View {
public:
    static constexpr auto ModName = "ShowImgView";

    static constexpr auto PHOTO_CHANGE = "photo_change";
    static EventDispatcher Dis;

    explicit ShowImgView(Value param) : View(ModName, std::move(param)) {}

    void init() override;
    void entered() override;

private:
    void addPhoto(const QImage &photo);
    void offerChange();
    void confirmChange();

    Ref<TopBar> _bar;
};

// The head of the on-demand detail: the subject's cover on a ground of its own colour with a play button over it and
// the way back in its corner, and a strip with the lesson's name and play count.
#pragma once

#include "lessons/DemandRecord.h"
#include "widgets/BaseText.h"
#include "widgets/CoverPicture.h"

class DemandCover final : public Node {
public:
    static constexpr qreal kHeight = 499;

    struct Options {
        bool tintsTitle = true; // with the cover's colour; otherwise with black
        Callback<> onLoaded;    // the cover shows, and `colorInt` is known
        Callback<> onPlay;
        Callback<> onBack;
    };

    DemandCover(const DemandRecord &lesson, Options options);

    // `onLoaded` may run inside this call.
    void load(int subjectId) { _picture->setSubject(subjectId); }
    // The play button, named "play", takes no touches until then.
    void enablePlay() { playImg->setTakesInput(true); }
    void setPlayCount(int count);

    [[nodiscard]] QRgb colorInt() const { return _colorInt; }

private:
    void addPlayButton();
    void addBackArea();
    void takeColor();
    void drawGround();

    Options _options;
    QRgb _colorInt = 0;
    Ref<CoverPicture> _picture;
    Ref<Node> playImg;
    Ref<BaseText> saleSumTxT;
};

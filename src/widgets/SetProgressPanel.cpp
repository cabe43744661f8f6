/*
 * Builds a row of step cells joined by connector pictures for one of three flows, then moves the
 * highlight along it. The constructor turns the flow into icons and caption keys and makes a cell
 * for each; `setStep` only switches cells that exist already.
 */
#include "widgets/SetProgressPanel.h"

#include "core/base/BaseBitMap.h"
#include "core/base/LanguageManager.h"
#include "core/base/StyleConfig.h"
#include "core/base/qorin.h"

namespace {

constexpr auto kIdentity = "/res/global/ic_step1_identity";
constexpr auto kPhone = "/res/global/ic_step2_phone";
constexpr auto kFinish = "/res/global/ic_step3_finish";
constexpr auto kShortConnector = "/res/global/ic_line_circle.png";
constexpr auto kLongConnector = "/res/global/ic_line_circle_2.png";
// Centres the cells vertically: (336 - 200) / 2 = 68.
constexpr qreal kCellY = (SetProgressPanel::kHeight - TxtImgBtn::kSide) / 2;

struct Step {
    QString icon; // without the ending, which differs for the highlighted picture
    const char *captionKey;
};

std::vector<Step> stepsOf(SetProgressPanel::Flow flow) {
    switch (flow) {
    case SetProgressPanel::Flow::ChangePhone:
        return {{kIdentity, "SetProgressPancelChangeBindPhoneStyleStep1BtnTxt"},
                {kPhone, "SetProgressPancelChangeBindPhoneStyleStep2BtnTxt"},
                {kFinish, "SetProgressPancelChangeBindPhoneStyleStep3BtnTxt"}};
    case SetProgressPanel::Flow::BindPhone:
        return {{kPhone, "SetProgressPancelSetBindPhoneStyleStep1BtnTxt"},
                {kFinish, "SetProgressPancelSetBindPhoneStyleStep2BtnTxt"}};
    case SetProgressPanel::Flow::PayPassword:
        return {{kIdentity, "SetProgressPancelSetSecurityCodeStyleStep1BtnTxt"},
                {kPhone, "SetProgressPancelSetSecurityCodeStyleStep2BtnTxt"},
                {kFinish, "SetProgressPancelSetSecurityCodeStyleStep3BtnTxt"}};
    }
    return {};
}

} // namespace

SetProgressPanel::SetProgressPanel(Flow flow) {
    graphics().fillRect({0, 0, qorin::AppWidth, kHeight}, StyleConfig::C0);

    const auto steps = stepsOf(flow);
    const int gaps = int(steps.size()) - 1;
    // From one cell's left edge to the next one's, so that the first cell touches the left edge of
    // the row and the last the right. A flow needs at least two steps, or this would divide by
    // zero.
    const qreal stride = (qorin::AppWidth - TxtImgBtn::kSide) / gaps;
    for (const auto &[icon, captionKey] : steps) {
        // `childCount()` is the index of the new cell as long as the cells are the only children,
        // so the connectors have to wait for the next loop.
        _cells.push_back(addAt<TxtImgBtn>({stride * childCount(), kCellY}, icon + ".png", icon + "_selected.png",
                                          LanguageManager::getString(captionKey),
                                          _cells.empty() ? Align::Left : Align::Center));
    }
    for (int gap = 0; gap < gaps; ++gap) {
        // The box runs from the left edge of one cell to the right edge of the next, which puts
        // the connector midway between their icons. Its height leaves out the captions.
        addChild(BaseBitMap::icon(gaps == 1 ? kLongConnector : kShortConnector))
            ->centreIn({stride * gap, kCellY, stride + TxtImgBtn::kSide, TxtImgBtn::kIconAreaHeight});
    }
}

void SetProgressPanel::setStep(int step) {
    if (step < 0 || step >= int(_cells.size()))
        return;
    // The old cell is cleared first: on the first `setStep(0)` both are the same cell, and the
    // other order would leave it grey.
    _cells[_progressVal]->setUnChose();
    _cells[step]->setChose();
    _progressVal = step;
}

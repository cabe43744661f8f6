#include "classroom/chat/IMPanel.h"

#include <gtest/gtest.h>

namespace {

TEST(IMPanel, TheFieldRisesAboveTheKeyboardOnlyOnTheLandscapeStage) {
    constexpr qreal kLandscapeHeight = 1536;
    const struct {
        QRectF keyboard; // stage pixels
        qreal stageHeight;
        std::optional<qreal> fieldTop;
    } cases[] = {
        {{0, 1136, 2048, 400}, kLandscapeHeight, 1536 - 400 - 80},
        {{}, kLandscapeHeight, std::nullopt},
        {{0, 1648, 1536, 400}, 2048, std::nullopt}, // the stage has turned back upright
        {{0, 736, 2048, 400}, 1136, std::nullopt},  // the stage has shrunk to make room for the keyboard
    };
    for (const auto &each : cases) {
        SCOPED_TRACE(each.stageHeight);
        EXPECT_EQ(IMPanel::fieldTopAboveKeyboard(each.keyboard, each.stageHeight, kLandscapeHeight), each.fieldTop);
    }
}

} // namespace

#include "classroom/chat/IMPanel.h"
#include "classroom/chat/ChatInputBar.h"
#include "classroom/chat/ChatLabel.h"
#include "classroom/chat/IMOneMessageBox.h"
#include "platform/display/Stage.h"
#include "support/AppTest.h"
#include "widgets/BitMapCenterBtn.h"

namespace {

class ChatLooks : public AppTest {};

// Each part is rounded with the radius that it is drawn with: a point a fifth of the radius in from the corner lies
// outside the rounding, one at two fifths inside it.
TEST_F(ChatLooks, PartsAreRoundedWithTheirRadius) {
    const auto bar = place<ChatBox>({100, 100}, ChatBox::kBarHeight);
    const auto input = place<ChatInputBar>({100, 400});
    const auto hand = place<BitMapCenterBtn>({100, 700}, "/res/global/im_raisehands.png",
                                             "/res/global/im_raisehands_white.png", QSizeF(147, 128));
    const struct {
        const char *part;
        QPointF corner;
        qreal radius;
        QRgb fill;
    } cases[] = {
        {"bar", {100, 100}, 30, StyleConfig::C6},
        {"writing field", {100 + 39, 400 + 15}, 15, StyleConfig::C0},
        {"raise-hand button", {100, 700}, 30, StyleConfig::C6},
    };
    for (const auto &each : cases) {
        SCOPED_TRACE(each.part);
        const auto in = [&](qreal share) { return each.corner + QPointF(share, share) * each.radius; };
        EXPECT_NE(app.colorAt(in(0.2)) & 0xFFFFFF, each.fill);
        EXPECT_EQ(app.colorAt(in(0.4)) & 0xFFFFFF, each.fill);
    }
}

TEST_F(ChatLooks, LatestMessageHeadIsRoundedWithRadius30) {
    constexpr QRgb kRed = 0xFF0000;
    QImage red(10, 10, QImage::Format_RGB32);
    red.fill(QColor(kRed));
    HeadData::setHeadData("li", red);
    place<IMOneMessageBox>({0, 0}, 1033)
        ->setData(ChatRecord(ChatRecord::Type::Text, "好", {.realName = "李", .account = "li", .sex = 0}, 1));
    app.settle();
    const QPointF corner(32, (128 - 70) / 2);
    EXPECT_NE(app.colorAt(corner + QPointF(6, 6)), kRed);
    EXPECT_EQ(app.colorAt(corner + QPointF(12, 12)), kRed);
}

// The darkest colour of each group of inked columns of a label placed at the top left, from left to right.
std::vector<QRgb> inkOfEachGlyph(const QImage &screen, qreal height) {
    std::vector<QRgb> inks;
    bool inGlyph = false;
    for (int x = 0; x < screen.width(); ++x) {
        QRgb darkest = StyleConfig::C0;
        for (int y = 0; y < height; ++y) {
            if (const QRgb color = screen.pixel(x, y) & 0xFFFFFF; qGray(color) < qGray(darkest))
                darkest = color;
        }
        const bool inked = darkest != StyleConfig::C0;
        if (inked && !inGlyph)
            inks.push_back(darkest);
        else if (inked && qGray(darkest) < qGray(inks.back()))
            inks.back() = darkest;
        inGlyph = inked;
    }
    return inks;
}

TEST_F(ChatLooks, OnlyTheNameIsGreyBeforeATextAndTheColonTooWhenAlone) {
    const auto label = place<ChatLabel>({0, 0}, 600, TextOptions());
    using Inks = std::vector<QRgb>;
    label->say("一", "二");
    EXPECT_EQ(inkOfEachGlyph(Stage::instance().grab(), label->height()),
              (Inks{StyleConfig::C3, StyleConfig::C2, StyleConfig::C2}));
    label->say("一");
    EXPECT_EQ(inkOfEachGlyph(Stage::instance().grab(), label->height()), (Inks{StyleConfig::C3, StyleConfig::C3}));
}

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

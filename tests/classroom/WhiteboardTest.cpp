/*
 * Replays JSON drawing commands on a whiteboard and checks the outcome twice, as stored outlines
 * and as pixels on the stage. A draw command names its kind, colour and thickness, followed by the
 * numbers of its shape, and appends one stroke to the board; rubber commands take strokes away
 * again. Undo relies on that one-to-one relation, so even a stroke that cannot be drawn has to
 * leave an entry.
 */
#include "classroom/WhiteBoardDrawManager.h"
#include "platform/data/Json.h"
#include "support/AppTest.h"

namespace {

constexpr QRgb kRed = 0xFF0000;
constexpr QRgb kPageColor = 0x00FF00;

class Board : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        // At the origin and unscaled, board and stage coordinates are the same, so tests can probe
        // pixels at the numbers of a command.
        board = place<Whiteboard>({0, 0});
    }

    // The parsed value is dereferenced unchecked, so the text must be valid JSON. The tests expect
    // true for rubber_clear, and false for drawing and for commands that are not known.
    bool run(const char *json) { return WhiteBoardDrawManager::replayDraw(*Json::parse(json), *board); }
    [[nodiscard]] const std::vector<Sketch::Outline> &strokes() const { return board->strokes().outlines(); }
    [[nodiscard]] QRgb rgbAt(QPointF position) const { return app.colorAt(position) & 0xFFFFFF; }

    Ref<Whiteboard> board;
};

TEST_F(Board, EachKindCoversItsAreaAndEndsWhereItShould) {
    struct Case {
        const char *command = nullptr;
        QRect area;
        QPoint end;
    };
    // Kind 2 takes the points after the first in pairs and ends midway between the two of a pair:
    // 20,20 and 30,30 end at 25,25, and 0,50 with 40,40 at 20,45. Kind 3 is a triangle with its
    // corners 20 from the centre, so it reaches from 90 to 120. A kind of 4.9 counts as 4.
    for (const auto &[command, area, end] : {
             Case{R"(["draw",0,0,2,0,0,1280,40,"extra"])", {0, 0, 1280, 40}, {1280, 40}},
             Case{R"(["draw",1,0,2,640,300,2,0])", {620, 280, 40, 40}, {660, 300}},
             Case{R"(["draw",2,255,3,10,10,20,20,30,30])", {10, 10, 15, 15}, {25, 25}},
             Case{R"(["draw",2,255,3,10,10,20,20,30,30,0,50,40,40])", {10, 10, 15, 36}, {20, 45}},
             Case{R"(["draw",3,0,2,100,100,1,0])", {90, 83, 30, 34}, {120, 100}},
             Case{R"(["draw",4.9,0,2,100,100,2,90])", {60, 60, 80, 80}, {100, 140}},
         }) {
        EXPECT_FALSE(run(command));
        const auto &path = strokes().back().path;
        EXPECT_EQ(path.boundingRect().topLeft().toPoint(), area.topLeft()) << command;
        // Sizes may be fractions: the triangle is 20 times the root of 3 high, about 34.6, where
        // the table says 34.
        EXPECT_NEAR(path.boundingRect().width(), area.width(), 1) << command;
        EXPECT_NEAR(path.boundingRect().height(), area.height(), 1) << command;
        EXPECT_EQ(path.currentPosition().toPoint(), end) << command;
    }
}

TEST_F(Board, StrokesThatCannotBeDrawnKeepUndoInStep) {
    run(R"(["draw",0,0,2,0,0,10,10])");
    for (const auto *command :
         {R"(["draw",2,255,3,10,10,20,20])", R"(["draw",-1,0,2,9,9,1,0])", R"(["draw",5000,0,2,9,9,1,0])",
          R"(["draw",0,0,2,"x",9,1,0])", R"(["draw",1,0,2,9,9,1e300,0])", R"(["draw"])"}) {
        run(command);
        // The empty stroke stands beside the first line. Without it, the undo below would remove
        // that line instead.
        ASSERT_EQ(strokes().size(), 2) << command;
        EXPECT_TRUE(strokes().back().path.isEmpty()) << command;
        run(R"(["rubber","rubber_undo"])");
    }
    // None of these is a drawing, so they must not add a stroke, not even an empty one.
    for (const auto *command : {R"(["rubber","erase"])", R"(["text",1])", R"({"0":"draw"})"})
        EXPECT_FALSE(run(command));
    EXPECT_EQ(strokes().size(), 1);

    // Thickness is held between 0 and 255.
    for (const auto &[command, thickness] :
         {std::pair{R"(["draw",0,0,100000,0,0,10,10])", 255}, {R"(["draw",0,0,-4,0,0,10,10])", 0}}) {
        run(command);
        EXPECT_EQ(strokes().back().thickness, thickness) << command;
    }
}

TEST_F(Board, GrowsToTakeInStrokesBeyondItsGround) {
    board->setScale(0.5);
    board->setPos(100, 100);
    // The colour 16711680 is 0xFF0000, which is kRed. At half scale from 100,100 this line runs
    // from x 150 to 550 at y 1650, so the probe at 300 meets it.
    run(R"(["draw",0,16711680,6,100,3100,900,3100])");
    // This line lies left of the board's own origin and appears at x 25 on the stage.
    run(R"(["draw",0,16711680,6,-150,500,-150,900])");
    EXPECT_EQ(rgbAt({300, 100 + 3100 * 0.5}), kRed);
    EXPECT_EQ(rgbAt({100 - 150 * 0.5, 450}), kRed);
    EXPECT_GT(board->bounds().bottom(), 100 + 3100 * 0.5) << "so that a scroller can reach it";

    run(R"(["rubber","rubber_undo"])");
    EXPECT_NE(rgbAt({100 - 150 * 0.5, 450}), kRed);
    EXPECT_EQ(rgbAt({300, 100 + 3100 * 0.5}), kRed);
    WhiteBoardDrawManager::clear(*board);
    // Clearing must also give back the added height: the bottom ends above 1625, while the stroke
    // had pushed it beyond 1650.
    EXPECT_LT(board->bounds().bottom(), 100 + 3050 * 0.5);
}

TEST_F(Board, RubberRemovesStrokesFromTheScreenAndSparesThePage) {
    run(R"(["draw",0,16711680,6,0,100,900,100])");
    const auto page = make<Node>();
    page->graphics().fillRect({0, 0, 1000, 1800}, kPageColor);
    // The page arrives after the first stroke and must lie beneath it.
    board->setPage(page);
    EXPECT_EQ(rgbAt({500, 100}), kRed);
    run(R"(["draw",0,16711680,6,500,200,500,1700])");
    EXPECT_EQ(rgbAt({500, 1600}), kRed);

    run(R"(["rubber","rubber_undo"])");
    EXPECT_EQ(rgbAt({500, 1600}), kPageColor);
    EXPECT_EQ(rgbAt({500, 100}), kRed);
    EXPECT_TRUE(run(R"(["rubber","rubber_clear"])"));
    // An undo after clearing must not bring a stroke back.
    run(R"(["rubber","rubber_undo"])");
    EXPECT_EQ(rgbAt({500, 100}), kPageColor);
    // With true the page goes as well, which leaves white where its colour was.
    WhiteBoardDrawManager::clear(*board, true);
    EXPECT_EQ(rgbAt({500, 100}), 0xFFFFFF);
}

TEST_F(Board, ThicknessDoesNotScale) {
    run(R"(["draw",0,16711680,4,0,100,200,100])");
    EXPECT_EQ(rgbAt({100, 100}), kRed);
    board->setScale(8);
    EXPECT_EQ(rgbAt({100, 800}), kRed);
    // The line's centre is at 800. Were its thickness of 4 scaled by 8, it would reach 16 to each
    // side and cover 810.
    EXPECT_EQ(rgbAt({100, 810}), 0xFFFFFF);
}

// The link's collection answers for its `source` as a record does; a bare list is no history.
TEST_F(Board, HistoryDrawsTheCommandsOfItsSourceInOrder) {
    const auto item = [](int type, const char *json) {
        return Value::record({{"type", type}, {"data", Value::bytes(json)}});
    };
    // Only items of type 8 with readable JSON are drawn, so the strokes with colours 1 and 3
    // remain; the other type, the broken text and the null are passed over.
    const auto items = Value::list({item(8, R"(["draw",0,1,2,0,0,9,9])"), item(2, R"(["draw",0,2,2,0,0,9,9])"),
                                    item(8, "[broken"), nullptr, item(8, R"(["draw",0,3,2,0,0,9,9])")});
    for (const auto &history : {Value::collection(items), Value::record({{"source", items}})}) {
        WhiteBoardDrawManager::clear(*board);
        WhiteBoardDrawManager::drawToWhiteBoardSp(*board, history);
        // A record without a source adds nothing and leaves the strokes in place.
        WhiteBoardDrawManager::drawToWhiteBoardSp(*board, Value::record());
        ASSERT_EQ(strokes().size(), 2);
        EXPECT_EQ(strokes().back().color, 3);
    }
    WhiteBoardDrawManager::clear(*board);
    WhiteBoardDrawManager::drawToWhiteBoardSp(*board, items);
    EXPECT_TRUE(strokes().empty());
}

} // namespace

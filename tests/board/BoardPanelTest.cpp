#include "BoardFixture.h"

#include "graphics/Graphics.h"
#include "tests/puzzle/PuzzleFixture.h"

#include <vector>

namespace {

// The side panel drawn on a screen of the game's own size.
class BoardPanelTest : public BoardTest {
protected:
    BoardPanelTest()
    {
        width = 960;
        height = 640;
    }

    // The pixels of the panel's move count, the panel drawn with the shown
    // moves and the target tiles' fade given.
    std::vector<unsigned char> MoveCount(int shownMoves, float tilesAlpha)
    {
        board->mShownMoves = shownMoves;
        board->mTilesAlpha = tilesAlpha;
        return PanelBox(856, 192, 916, 226);
    }

    // The pixels of the panel's record.
    std::vector<unsigned char> Record() { return PanelBox(846, 290, 926, 326); }

    std::vector<unsigned char> PanelBox(int x0, int y0, int x1, int y1)
    {
        Graphics g(960, 640);
        g.SetInvertY(true);
        BeginFrame();
        g.ResetDraw();
        board->DrawInterface(&g);
        std::vector<unsigned char> frame = Frame();
        std::vector<unsigned char> box;
        for (int y = y0; y < y1; ++y)
            box.insert(box.end(), frame.begin() + (y * 960 + x0) * 4, frame.begin() + (y * 960 + x1) * 4);
        return box;
    }
};

TEST_F(BoardPanelTest, TheMoveCountShowsWhileTheTargetTilesFadeOut)
{
    Levels({TwoMoves()});
    Start(0);
    for (float tilesAlpha : {255.0f, 0.0f})
        EXPECT_NE(MoveCount(0, tilesAlpha), MoveCount(88, tilesAlpha)) << "tiles at alpha " << tilesAlpha;
    EXPECT_EQ(MoveCount(88, 0), MoveCount(88, 255)) << "the count is drawn opaque whatever the tiles' fade";
}

// The hint button carries the number of hints left.
TEST_F(BoardPanelTest, TheHintButtonShowsTheHintsLeft)
{
    Levels({TwoMoves()});
    Start(0);
    ASSERT_EQ(board->mHints.Count(), 2);
    auto disc = [&]() { return PanelBox(904, 436, 944, 476); };
    const std::vector<unsigned char> two = disc();
    board->ShowHint();
    const std::vector<unsigned char> one = disc();
    EXPECT_NE(one, two);
    board->mHints.PushFront(PieceId('A'));
    EXPECT_EQ(disc(), two) << "the count, not the hint shown";
}

// Once a level is complete the panel beside the results shows the record it
// has just set, as a board opened on the level afterwards does; the results
// panel still compares with the record before.
TEST_F(BoardPanelTest, TheRecordBesideTheResultsIsTheNewOne)
{
    for (bool earlierRecord : {false, true}) {
        SCOPED_TRACE(earlierRecord);
        Levels({TwoMoves()});
        if (earlierRecord) gPlayerProfile.SetRecord(0, 9);
        Start(0);
        board->mState = GameBoard::Playing;
        const std::vector<unsigned char> before = Record();
        Drag(*board, 0, 1, 2, 1);
        Drag(*board, 3, 3, 3, 2);
        ASSERT_EQ(board->mState, GameBoard::Merging);
        EXPECT_EQ(board->mRecord, earlierRecord ? 9 : 0);
        const std::vector<unsigned char> after = Record();
        EXPECT_NE(after, before);

        Start(0);
        ASSERT_EQ(board->mRecord, 2);
        EXPECT_EQ(after, Record()) << "the record of 2 moves";
    }
}

}  // namespace

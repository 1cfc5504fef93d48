#include "BoardFixture.h"

#include "graphics/Graphics.h"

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
        Graphics g(960, 640);
        g.SetInvertY(true);
        board->mShownMoves = shownMoves;
        board->mTilesAlpha = tilesAlpha;
        BeginFrame();
        g.ResetDraw();
        board->DrawInterface(&g);
        std::vector<unsigned char> frame = Frame();
        std::vector<unsigned char> box;
        for (int y = 192; y < 226; ++y)
            box.insert(box.end(), frame.begin() + (y * 960 + 856) * 4, frame.begin() + (y * 960 + 916) * 4);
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

}  // namespace

/*
 * Drives the level screen by keys alone and checks which button has the focus, which page is shown
 * and which screen follows. The tests share a setup of 17 levels, eight to a page in two rows of
 * four, with level 2 current. The focus moves at once on a key press while the page takes frames
 * to turn, so the focus is read straight after Press and the page only through PageAfterTurning.
 */
#include <gtest/gtest.h>

#include "platform/Keys.h"
#include "screens/LevelBoard.h"
#include "tests/screens/ScreensFixture.h"
#include "widgets/AlphaButton.h"

namespace {

using platform::kKeyDown;
using platform::kKeyEnter;
using platform::kKeyLeft;
using platform::kKeyPageDown;
using platform::kKeyPageUp;
using platform::kKeyRight;
using platform::kKeyUp;

class LevelBoardKeysTest : public ScreensTest {
protected:
    void SetUp() override
    {
        ScreensTest::SetUp();
        WriteLevels('e', 17);  // three pages, the last with level 17 alone
        StartGame();
        gPlayerProfile.IncLevel(true);  // levels 1 and 2 open, level 2 the current one
        gPlayerProfile.SetHasSeenTutorial(true);
        board = Show(new LevelBoard());
        SettleFade();
    }
    void Press(int key)
    {
        scene.onKeyPressed(key, 0, false);
        // A key without an engine code gives 0 and gets no release.
        if (const int code = platform::EngineKeyCode(key)) scene.onKeyReleased(code);
    }
    int Focused()
    {
        const AlphaButton* b = board->mKeyFocus.Button(board);
        // Level buttons have their level's number as id and the other buttons a negative one,
        // which leaves 0 to mean no focus.
        return b ? b->id() : 0;
    }
    // The page the screen shows once a page turn has come to rest.
    int PageAfterTurning()
    {
        Frames(90);
        return Board::SweepHPage();
    }

    LevelBoard* board = nullptr;
};

TEST_F(LevelBoardKeysTest, TheArrowsWalkTheLevelsAcrossThePages)
{
    Press(kKeyRight);
    EXPECT_EQ(Focused(), 2) << "the first key shows the focus on the current level";
    Press(kKeyRight);
    Press(kKeyRight);
    EXPECT_EQ(Focused(), 4) << "locked levels take the focus too, to be seen";
    Press(kKeyRight);
    EXPECT_EQ(Focused(), 9) << "the end of a row goes on to the same row a page on";
    EXPECT_EQ(PageAfterTurning(), 1);
    Press(kKeyDown);
    EXPECT_EQ(Focused(), 13);
    Press(kKeyLeft);
    EXPECT_EQ(Focused(), 8) << "and back to the end of the row a page back";
    EXPECT_EQ(PageAfterTurning(), 0);
    Press(kKeyDown);
    EXPECT_NE(Focused(), 8) << "below the last row: the other buttons";
    EXPECT_LT(Focused(), 0);
}

TEST_F(LevelBoardKeysTest, PageKeysTurnAPageKeepingTheFocusInItsPlace)
{
    Press(kKeyRight);
    Press(kKeyDown);
    ASSERT_EQ(Focused(), 6);
    Press(kKeyPageDown);
    EXPECT_EQ(Focused(), 14);
    Press(kKeyPageDown);
    // Eight places on from 14 would be 22, past the last of the 17 levels.
    EXPECT_EQ(Focused(), 17) << "the short last page: its one level";
    EXPECT_EQ(PageAfterTurning(), 2);
    Press(kKeyPageDown);
    EXPECT_EQ(PageAfterTurning(), 2) << "no page after the last";
    Press(kKeyRight);
    EXPECT_EQ(Focused(), 17);
    Press(kKeyPageUp);
    // 17 holds the first place of its page, so a page back is 9 and not the 14 it came from.
    EXPECT_EQ(Focused(), 9);
    EXPECT_EQ(PageAfterTurning(), 1);
    Press(kKeyUp);
    EXPECT_LT(Focused(), 0) << "above the first row: the difficulty buttons";
}

TEST_F(LevelBoardKeysTest, EnterChoosesAnOpenLevelAndNotALockedOne)
{
    Press(kKeyRight);
    Press(kKeyRight);
    ASSERT_EQ(Focused(), 3);
    Press(kKeyEnter);
    SettleFade();
    EXPECT_EQ(Top(), "LevelBoard");
    Press(kKeyLeft);
    Press(kKeyEnter);
    SettleFade();
    EXPECT_EQ(Top(), "GameBoard");
    // The profile counts levels from 0, so 1 is level 2.
    EXPECT_EQ(gPlayerProfile.Level(), 1);
}

}  // namespace

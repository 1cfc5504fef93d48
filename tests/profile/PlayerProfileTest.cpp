#include "puzzle/GameBoard.h"
#include "storage/PlayerProfile.h"
#include "tests/common/LevelSketch.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string Int(int32_t value)
{
    std::string bytes(4, '\0');
    for (int i = 0; i < 4; ++i) bytes[i] = static_cast<char>(static_cast<uint32_t>(value) >> (8 * i));
    return bytes;
}

LevelSketch SmallLevel()
{
    LevelSketch level;
    level.pieces = {"", "..A", "..AB"};
    level.defs = {{'B', 6, 0}};
    level.targets = {"", "", ".....00"};
    return level;
}

class Profile : public ::testing::Test {
protected:
    void AddLevels(char letter, int count)
    {
        for (int n = 0; n < count; ++n) mFolders.AddLevel(letter, n, SmallLevel());
    }
    GameFolders mFolders;
};

}  // namespace

TEST_F(Profile, FirstStartIsAFreshProfileAndDiscardsAnySavedGame)
{
    AddLevels('e', 2);
    mFolders.Data().Write("board.bin", Int(1) + std::string(100, '\0'));
    PlayerProfile profile;
    profile.Load();
    EXPECT_EQ(profile.Difficulty(), 0);
    EXPECT_EQ(profile.Level(), 0);
    for (int d = 0; d < 3; ++d) EXPECT_EQ(profile.LevelsUnlocked(d), 1);
    EXPECT_EQ(profile.LevelCount(0), 2);
    EXPECT_EQ(profile.LevelCount(1), 0);
    EXPECT_EQ(profile.TotalMoves() + profile.TotalSolved() + profile.TotalTime() + profile.TotalHints() +
                  profile.TotalUndos(),
              0);
    EXPECT_TRUE(profile.SoundsOn());
    EXPECT_TRUE(profile.AnimatedUndos());
    EXPECT_FALSE(profile.ShowShadows());
    EXPECT_FALSE(profile.HasSeenTutorial());
    EXPECT_EQ(GameBoard::InProgress(), -1);
    EXPECT_GE(profile.ProfileNumber(), 0);
    EXPECT_LT(profile.ProfileNumber(), 4096);
}

TEST_F(Profile, LevelInfoHoldsTheNormalisedMapAndThumbnailOffsets)
{
    AddLevels('e', 1);
    PlayerProfile profile;
    profile.Load();
    const LevelInfo* info = profile.GetLevelInfo(0, 0);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->mCells[6 * 3 + 2], 7) << "the obstacle's cell";
    EXPECT_EQ(info->mCells[6 * 5 + 2], 1);
    EXPECT_EQ(info->mCells[6 * 6 + 2], 1);
    EXPECT_EQ(info->mCells[6 * 2 + 1], 0) << "a piece without a target";
    EXPECT_EQ(info->mOffsetX, -7 * (3 + 6 + 1));
    EXPECT_EQ(info->mOffsetY, -7 * (2 + 2 + 1));
    EXPECT_EQ(profile.GetLevelInfo(1, 0), nullptr);
    EXPECT_EQ(profile.GetLevelInfo(0, 1), nullptr);
}

TEST_F(Profile, LevelInfoReadsOneCellALineHoweverLongOrShortTheFile)
{
    std::string text;
    for (int i = 0; i < 47; ++i) text += i == 1 ? "1 2 0 3 0 0" + std::string(300, ' ') + "9\n" : "0 0 0 0 0 0\n";
    // Cell 47 is missing; cell 2 (after the over-long line) is still cell 2.
    text.replace(text.find("0 0 0 0 0 0", text.find('9')), 11, "2 4 0 5 0 0");
    mFolders.AddLevelText('e', 0, text);
    PlayerProfile profile;
    profile.Load();
    const LevelInfo* info = profile.GetLevelInfo(0, 0);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->mCells[6 * 1 + 0], 3);
    EXPECT_EQ(info->mCells[6 * 2 + 0], 5);
    EXPECT_EQ(info->mCells[6 * 7 + 5], 0);
}

TEST_F(Profile, StarThresholdsFromTheStarsFile)
{
    AddLevels('e', 2);
    AddLevels('x', 1);
    mFolders.SetStars("e1 30 25\n# comment\nx1 9 7\r\ne99 5 4\ne2 12\nq1 3 3\n\ne2 14 11");
    PlayerProfile profile;
    profile.Load();
    EXPECT_EQ(profile.GetLevelInfo(0, 0)->mSilverThreshold, 30);
    EXPECT_EQ(profile.GetLevelInfo(0, 0)->mGoldThreshold, 25);
    EXPECT_EQ(profile.GetLevelInfo(1, 0)->mSilverThreshold, 14);
    EXPECT_EQ(profile.GetLevelInfo(1, 0)->mGoldThreshold, 11);
    EXPECT_EQ(profile.GetLevelInfo(0, 2)->mGoldThreshold, 7);
}

TEST_F(Profile, LevelProgressStaysWithinTheDifficulty)
{
    AddLevels('e', 3);
    PlayerProfile profile;
    profile.Load();
    profile.IncLevel(true);
    EXPECT_EQ(profile.Level(), 1);
    EXPECT_EQ(profile.LevelsUnlocked(-1), 2);
    profile.IncLevel(false);
    EXPECT_EQ(profile.Level(), 2);
    EXPECT_EQ(profile.LevelsUnlocked(0), 2);
    profile.IncLevel(true);
    profile.IncLevel(true);
    EXPECT_EQ(profile.Level(), 2) << "the last level stays the last";
    EXPECT_EQ(profile.LevelsUnlocked(0), 3) << "never more unlocked than there are levels";

    profile.SetStars(0, 2);
    profile.SetStars(2, -1);
    EXPECT_EQ(profile.LastFinishedLevel(), 2);
    EXPECT_EQ(profile.Stars(-1), -1) << "a negative index means the current level";
    profile.SetDifficulty(7);
    EXPECT_EQ(profile.Difficulty(), 2);
    EXPECT_EQ(profile.Level(), 0);
    EXPECT_EQ(profile.LastFinishedLevel(), 0);
    EXPECT_EQ(profile.Record(5), 0) << "a level that does not exist has no record";
    profile.SetRecord(5, 3);
}

TEST_F(Profile, ScoreStarsAndTime)
{
    AddLevels('e', 1);
    AddLevels('n', 2);
    mFolders.SetStars("e1 15 12\nn2 9 8\n");
    PlayerProfile profile;
    profile.Load();
    profile.SetRecord(0, 10);
    profile.SetStars(0, 3);
    EXPECT_EQ(profile.TotalScore(), 4 * 1 + (12 - 10) * 1);

    profile.SetDifficulty(1);
    profile.SetStars(0, 1);
    profile.SetRecord(0, 4);  // no gold threshold: no bonus
    profile.SetStars(1, 2);
    profile.SetRecord(1, 9);  // above gold: no bonus
    EXPECT_EQ(profile.TotalScore(), 6 + 1 * 2 + 2 * 3);
    profile.SetStars(1, -1);
    EXPECT_EQ(profile.TotalScore(), 6 + 2) << "the computer's completion scores nothing";
    EXPECT_EQ(profile.GoldStars(), 1);
    EXPECT_EQ(profile.BronzeStars(), 1);
    EXPECT_EQ(profile.SilverStars(), 0);

    profile.IncTotalTime(119);
    EXPECT_EQ(profile.TotalTime(), 1);
}

// A damaged player.bin can put the totals at either end of int; counting on
// from there holds them there instead of wrapping round.
TEST_F(Profile, TotalsAtTheEndsOfIntStayThere)
{
    AddLevels('e', 1);
    PlayerProfile saved;
    saved.Load();
    saved.Save();
    std::string bytes = mFolders.Data().Read("player.bin");
    const size_t totalsAt = 37;  // moves, solved, time in seconds, hints, undos
    for (int32_t end : {INT32_MAX, INT32_MIN}) {
        for (int i = 0; i < 5; ++i) bytes.replace(totalsAt + 4 * i, 4, Int(end));
        mFolders.Data().Write("player.bin", bytes);
        PlayerProfile profile;
        profile.Load();
        ASSERT_EQ(profile.TotalMoves(), end) << "the totals are where the test expects";
        if (end == INT32_MAX) {
            profile.IncTotalMoves(1);
            profile.IncTotalSolved();
            profile.IncTotalHints();
            profile.IncTotalUndos();
            profile.IncTotalTime(60);
            EXPECT_EQ(profile.TotalTime(), INT32_MAX / 60);
        } else {
            profile.DecTotalMoves(1);
            profile.DecTotalHints();
        }
        EXPECT_EQ(profile.TotalMoves(), end);
        EXPECT_EQ(profile.TotalSolved(), end);
        EXPECT_EQ(profile.TotalHints(), end);
        EXPECT_EQ(profile.TotalUndos(), end);
    }
}

TEST_F(Profile, SoundSettingSwitchesTheEffects)
{
    PlayerProfile profile;
    profile.SetSoundsOn(false);
    EXPECT_TRUE(Board::SoundDisabled());
    profile.SetSoundsOn(true);
    EXPECT_FALSE(Board::SoundDisabled());
}

TEST_F(Profile, ClearKeepsSettingsAndTutorialFlags)
{
    AddLevels('e', 2);
    PlayerProfile profile;
    profile.Load();
    profile.SetShowShadows(true);
    profile.SetHasSeenTutorial(true);
    profile.SetStars(1, 3);
    profile.IncLevel(true);
    profile.IncTotalMoves(5);
    mFolders.Data().Write("board.bin", Int(1));
    profile.Clear();
    EXPECT_EQ(profile.Level(), 0);
    EXPECT_EQ(profile.LevelsUnlocked(0), 1);
    EXPECT_EQ(profile.Stars(1), 0);
    EXPECT_EQ(profile.TotalMoves(), 0);
    EXPECT_TRUE(profile.ShowShadows());
    EXPECT_TRUE(profile.HasSeenTutorial());
    EXPECT_EQ(GameBoard::InProgress(), -1);
}

TEST_F(Profile, LevelDataReport)
{
    LevelSketch level = SmallLevel();
    level.steps = {{1, 3}, {1, 4}, {2, 9}, {1, 0}};
    mFolders.AddLevel('e', 0, level);
    mFolders.AddLevel('x', 0, SmallLevel());
    mFolders.SetStars("e1 7 5\n");
    PlayerProfile profile;
    profile.Load();
    std::string path = mFolders.Data().File("levels.txt");
    profile.PrintAllLevelData(path.c_str());
    EXPECT_EQ(mFolders.Data().Read("levels.txt"), "LVL\tMIN\tSLV\tGLD\n\ne1\t3\t7\t5\n\n\nx1\t0\t0\t0\n");
}

TEST_F(Profile, StateSection)
{
    AddLevels('e', 2);
    PlayerProfile profile;
    profile.Load();
    profile.IncLevel(true);
    profile.IncTotalTime(130);
    profile.SetHasSeenTutorial(true);
    EXPECT_EQ(profile.StateJson(),
              "{\"difficulty\": 0, \"level\": 1, \"unlocked\": [2, 1, 1], \"total_moves\": 0, "
              "\"total_solved\": 0, \"total_time\": 2, \"total_hints\": 0, \"total_undos\": 0, "
              "\"seen_tutorial\": true, \"sounds_on\": true, \"show_shadows\": false}");
}

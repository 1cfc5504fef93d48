#include "puzzle/GameBoard.h"
#include "storage/PlayerProfile.h"
#include "tests/puzzle/LevelSketch.h"

#include <gtest/gtest.h>

#include <string>

namespace {

int32_t IntAt(const std::string& bytes, size_t offset)
{
    uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = v << 8 | static_cast<uint8_t>(bytes.at(offset + i));
    return static_cast<int32_t>(v);
}

std::string Int(int32_t value)
{
    std::string bytes(4, '\0');
    for (int i = 0; i < 4; ++i) bytes[i] = static_cast<char>(static_cast<uint32_t>(value) >> (8 * i));
    return bytes;
}

class PlayerFile : public ::testing::Test {
protected:
    void SetLevelCounts(int easy, int normal, int hard)
    {
        const int counts[] = {easy, normal, hard};
        const char letters[] = "enx";
        for (int d = 0; d < 3; ++d) {
            for (int n = 0; n < 40; ++n) mFolders.RemoveLevel(letters[d], n);
            LevelSketch level;
            level.pieces = {"A"};
            for (int n = 0; n < counts[d]; ++n) mFolders.AddLevel(letters[d], n, level);
        }
    }
    std::string Saved() const { return mFolders.Data().Read("player.bin"); }

    GameFolders mFolders;
};

}  // namespace

TEST_F(PlayerFile, FieldsAtTheirOffsets)
{
    SetLevelCounts(2, 1, 3);
    PlayerProfile profile;
    profile.Load();
    profile.SetHasSeenFreeHintTutorial(true);
    profile.SetSoundsOn(false);
    profile.SetShowShadows(true);
    profile.SetDifficulty(2);
    profile.SetLevel(2);
    profile.IncLevel(true);
    profile.IncTotalMoves(31);
    profile.IncTotalSolved();
    profile.IncTotalTime(125);
    profile.IncTotalHints();
    profile.IncTotalUndos();
    profile.IncTotalUndos();
    profile.SetRecord(1, 17);
    profile.SetStars(1, 2);
    profile.SetDifficulty(0);
    profile.SetStars(0, -1);
    profile.SetLevel(1);
    profile.Save();

    std::string b = Saved();
    ASSERT_EQ(b.size(), 69u + 8 * (2 + 1 + 3));
    EXPECT_EQ(IntAt(b, 0), 8);
    EXPECT_EQ(IntAt(b, 4), profile.ProfileNumber());
    EXPECT_EQ(IntAt(b, 8), 0);
    EXPECT_EQ(b.substr(12, 5), std::string("\0\1\1\0\1", 5)) << "tutorial, free hint, undos, sounds, shadows";
    EXPECT_EQ(IntAt(b, 17), 0);
    EXPECT_EQ(IntAt(b, 21), 1);
    EXPECT_EQ(IntAt(b, 25), 1);
    EXPECT_EQ(IntAt(b, 29), 1);
    EXPECT_EQ(IntAt(b, 33), 2);
    EXPECT_EQ(IntAt(b, 37), 31);
    EXPECT_EQ(IntAt(b, 41), 1);
    EXPECT_EQ(IntAt(b, 45), 125);
    EXPECT_EQ(IntAt(b, 49), 1);
    EXPECT_EQ(IntAt(b, 53), 2);
    EXPECT_EQ(IntAt(b, 57), 2);
    EXPECT_EQ(IntAt(b, 61), 1);
    EXPECT_EQ(IntAt(b, 65), 3);
    EXPECT_EQ(IntAt(b, 69 + 8), -1) << "easy stars follow the two easy records";
    size_t hard = 69 + 16 + 8;
    EXPECT_EQ(IntAt(b, hard + 4), 17) << "the second hard record";
    EXPECT_EQ(IntAt(b, hard + 12 + 4), 2) << "the second hard star";

    PlayerProfile reloaded;
    reloaded.Load();
    EXPECT_EQ(reloaded.ProfileNumber(), profile.ProfileNumber());
    EXPECT_FALSE(reloaded.SoundsOn());
    EXPECT_TRUE(Board::SoundDisabled()) << "loading tells the screen base";
    EXPECT_TRUE(reloaded.ShowShadows());
    EXPECT_EQ(reloaded.Level(), 1);
    EXPECT_EQ(reloaded.Stars(0), -1);
    EXPECT_EQ(reloaded.TotalUndos(), 2);
    EXPECT_EQ(reloaded.TotalTime(), 2);
    reloaded.SetDifficulty(2);
    EXPECT_EQ(reloaded.Record(1), 17);
    EXPECT_EQ(reloaded.Stars(1), 2);
    EXPECT_EQ(reloaded.LevelsUnlocked(2), 2);
    reloaded.SetSoundsOn(true);
}

TEST_F(PlayerFile, LevelCountsGrowAndShrinkBetweenSaves)
{
    SetLevelCounts(3, 0, 0);
    {
        PlayerProfile profile;
        profile.Load();
        for (int i = 0; i < 3; ++i) {
            profile.SetRecord(i, 10 + i);
            profile.SetStars(i, 1 + i);
        }
        profile.IncLevel(true);
        profile.IncLevel(true);
        profile.Save();
    }

    SetLevelCounts(5, 0, 0);
    {
        PlayerProfile profile;
        profile.Load();
        EXPECT_EQ(profile.Record(2), 12);
        EXPECT_EQ(profile.Stars(2), 3);
        EXPECT_EQ(profile.Record(3), 0) << "a level added since starts empty";
        EXPECT_EQ(profile.Stars(4), 0);
        EXPECT_EQ(profile.LevelsUnlocked(0), 3);
        profile.Save();
        EXPECT_EQ(IntAt(Saved(), 57), 5);
        EXPECT_EQ(Saved().size(), 69u + 8 * 5);
    }

    SetLevelCounts(2, 0, 0);
    {
        PlayerProfile profile;
        profile.Load();
        EXPECT_EQ(profile.Record(1), 11);
        EXPECT_EQ(profile.Stars(1), 2) << "the stars are read past the dropped records";
        EXPECT_EQ(profile.Record(2), 0);
        EXPECT_EQ(profile.Level(), 1) << "the level stays one that exists";
        EXPECT_EQ(profile.LevelsUnlocked(0), 2);
        profile.Save();
        EXPECT_EQ(IntAt(Saved(), 57), 2);
        EXPECT_EQ(Saved().size(), 69u + 8 * 2);
    }
}

TEST_F(PlayerFile, ShortDamagedOrForeignFiles)
{
    SetLevelCounts(2, 0, 0);
    PlayerProfile written;
    written.Load();
    written.SetRecord(0, 9);
    written.SetStars(0, 3);
    written.SetStars(1, 2);
    written.IncTotalMoves(40);
    written.SetHasSeenTutorial(true);
    written.Save();
    const std::string good = Saved();

    const struct {
        const char* name;
        std::string bytes;
        int totalMoves;
        bool seenTutorial;
        int record0, stars1;
    } cases[] = {
        {"cut in the totals", good.substr(0, 40), 0, true, 0, 0},
        {"cut in the easy stars", good.substr(0, 69 + 8 + 4 + 2), 40, true, 0, 0},
        {"a level count far beyond the file", good.substr(0, 57) + Int(1 << 30) + good.substr(61), 40, true, 0, 0},
        {"a negative level count", good.substr(0, 57) + Int(-2) + good.substr(61), 40, true, 0, 0},
        {"another version", Int(7) + good.substr(4), 0, false, 0, 0},
        {"the whole file", good, 40, true, 9, 2},
    };
    for (const auto& c : cases) {
        mFolders.Data().Write("player.bin", c.bytes);
        PlayerProfile profile;
        profile.Load();
        EXPECT_EQ(profile.TotalMoves(), c.totalMoves) << c.name;
        EXPECT_EQ(profile.HasSeenTutorial(), c.seenTutorial) << c.name;
        EXPECT_EQ(profile.Record(0), c.record0) << c.name;
        EXPECT_EQ(profile.Stars(1), c.stars1) << c.name;
        EXPECT_EQ(profile.LevelCount(0), 2) << c.name;
    }
}

TEST_F(PlayerFile, OutOfRangeDifficultyAndLevelFallBackToOnesThatExist)
{
    SetLevelCounts(2, 0, 0);
    PlayerProfile written;
    written.Load();
    written.Save();
    std::string bytes = Saved();
    bytes.replace(17, 4, Int(5));
    mFolders.Data().Write("player.bin", bytes);
    PlayerProfile profile;
    profile.Load();
    EXPECT_EQ(profile.Difficulty(), 0);

    bytes.replace(17, 4, Int(0));
    bytes.replace(21, 4, Int(1000000));
    bytes.replace(25, 4, Int(-4));
    mFolders.Data().Write("player.bin", bytes);
    PlayerProfile other;
    other.Load();
    EXPECT_EQ(other.Level(), 1);
    EXPECT_EQ(other.LevelsUnlocked(0), 1);
}

TEST_F(PlayerFile, ASaveThatCannotBeWrittenKeepsTheOldFile)
{
    SetLevelCounts(1, 0, 0);
    PlayerProfile profile;
    profile.Load();
    profile.IncTotalMoves(3);
    profile.Save();
    const std::string before = Saved();
    Board::SetDataFolder((mFolders.Data().Path() + "missing/").c_str());
    profile.IncTotalMoves(3);
    profile.Save();
    Board::SetDataFolder(mFolders.Data().Path().c_str());
    EXPECT_EQ(Saved(), before);
    EXPECT_FALSE(mFolders.Data().Exists("player.bin.tmp"));
}

#include "puzzle/GameBoard.h"
#include "storage/PlayerProfile.h"
#include "tests/common/LittleEndian.h"
#include "tests/common/Sketches.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

namespace {

using testing_bytes::Int;
using testing_bytes::IntAt;

class PlayerFile : public ::testing::Test {
protected:
    void SetLevelCounts(int easy, int normal, int hard)
    {
        const int counts[] = {easy, normal, hard};
        const char letters[] = "enx";
        for (int d = 0; d < 3; ++d) {
            for (int n = 0; n < 40; ++n) mFolders.RemoveLevel(letters[d], n);
            for (int n = 0; n < counts[d]; ++n) mFolders.AddLevel(letters[d], n, sketches::OnePiece());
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
    const struct {
        size_t at;
        int32_t value;
        const char* field;
    } fields[] = {
        {17, 0, "difficulty"},    {21, 1, "level"},        {25, 1, "easy unlocked"}, {29, 1, "normal unlocked"},
        {33, 2, "hard unlocked"}, {37, 31, "total moves"}, {41, 1, "total solved"},  {45, 125, "total time"},
        {49, 1, "total hints"},   {53, 2, "total undos"},  {57, 2, "easy levels"},   {61, 1, "normal levels"},
        {65, 3, "hard levels"},
    };
    for (const auto& f : fields) EXPECT_EQ(IntAt(b, f.at), f.value) << f.field << " at " << f.at;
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

    // Every field the file holds is used; only what it lacks is 0. A file
    // that is not whole is kept aside as it was.
    const struct {
        const char* name;
        std::string bytes;
        int totalMoves;
        bool seenTutorial;
        int record0, stars0, stars1;
        bool copyKept;
    } cases[] = {
        {"cut in the totals", good.substr(0, 40), 0, true, 0, 0, 0, true},
        {"cut in the easy records", good.substr(0, 69 + 6), 40, true, 9, 0, 0, true},
        {"cut in the easy stars", good.substr(0, 69 + 8 + 4 + 2), 40, true, 9, 3, 0, true},
        {"a level count far beyond the file", good.substr(0, 57) + Int(1 << 30) + good.substr(61), 40, true, 9, 3, 2,
         true},
        {"a negative level count", good.substr(0, 57) + Int(-2) + good.substr(61), 40, true, 9, 3, 2, true},
        {"a damaged version", Int(7) + good.substr(4), 40, true, 9, 3, 2, true},
        {"the whole file", good, 40, true, 9, 3, 2, false},
    };
    for (const auto& c : cases) {
        std::filesystem::remove(mFolders.Data().File("player.bin.damaged"));
        mFolders.Data().Write("player.bin", c.bytes);
        PlayerProfile profile;
        profile.Load();
        EXPECT_EQ(profile.TotalMoves(), c.totalMoves) << c.name;
        EXPECT_EQ(profile.HasSeenTutorial(), c.seenTutorial) << c.name;
        EXPECT_EQ(profile.Record(0), c.record0) << c.name;
        EXPECT_EQ(profile.Stars(0), c.stars0) << c.name;
        EXPECT_EQ(profile.Stars(1), c.stars1) << c.name;
        EXPECT_EQ(profile.LevelCount(0), 2) << c.name;
        EXPECT_EQ(mFolders.Data().Exists("player.bin.damaged"), c.copyKept) << c.name;
        if (c.copyKept) {
            EXPECT_EQ(mFolders.Data().Read("player.bin.damaged"), c.bytes) << c.name;
        }
        EXPECT_EQ(Saved(), c.bytes) << c.name << ": loading alone writes nothing";
    }
}

// One flipped bit anywhere in the version or in a level count: the file's
// size still tells its layout, so every record and star is kept.
TEST_F(PlayerFile, OneFlippedBitInTheVersionOrALevelCountLosesNothing)
{
    SetLevelCounts(3, 2, 1);
    PlayerProfile written;
    written.Load();
    for (int d = 0; d < 3; ++d) {
        written.SetDifficulty(d);
        written.SetRecord(0, 11 + d);
        written.SetStars(0, 1 + d);
    }
    written.Save();
    const std::string good = Saved();

    const struct {
        const char* field;
        int offset;
    } fields[] = {{"version", 0}, {"easy count", 57}, {"normal count", 61}, {"hard count", 65}};
    for (const auto& field : fields) {
        for (int bit = 0; bit < 32; ++bit) {
            std::string bytes = good;
            bytes[field.offset + bit / 8] = static_cast<char>(bytes[field.offset + bit / 8] ^ (1 << bit % 8));
            mFolders.Data().Write("player.bin", bytes);
            PlayerProfile profile;
            profile.Load();
            for (int d = 0; d < 3; ++d) {
                profile.SetDifficulty(d);
                EXPECT_EQ(profile.Record(0), 11 + d) << field.field << ", bit " << bit;
                EXPECT_EQ(profile.Stars(0), 1 + d) << field.field << ", bit " << bit;
            }
        }
    }
}

// A player.bin that cannot be read at all is kept aside, not replaced, and
// the game in progress stays; the fresh profile takes its place.
TEST_F(PlayerFile, AFileThatCannotBeReadIsKeptAsideAndTheGameInProgressStays)
{
    SetLevelCounts(2, 0, 0);
    const std::string board = std::string(4, '\0');  // a game of level 0 in progress, as far as it goes
    const struct {
        const char* name;
        std::function<void(const std::string& path)> make;
    } cases[] = {
        {"a folder", [](const std::string& path) { std::filesystem::create_directory(path); }},
        {"a pipe", [](const std::string& path) { mkfifo(path.c_str(), 0644); }},
        {"a link to an endless device", [](const std::string& path) { symlink("/dev/zero", path.c_str()); }},
        {"another kind of file", [](const std::string& path) { std::ofstream(path) << Int(9) << "not a profile"; }},
    };
    for (const auto& c : cases) {
        std::filesystem::remove_all(mFolders.Data().File("player.bin"));
        std::filesystem::remove_all(mFolders.Data().File("player.bin.damaged"));
        mFolders.Data().Write("board.bin", board);
        const std::string path = mFolders.Data().File("player.bin");
        c.make(path);
        std::filesystem::file_status before = std::filesystem::symlink_status(path);

        PlayerProfile profile;
        profile.Load();
        EXPECT_EQ(profile.TotalMoves(), 0) << c.name;
        EXPECT_EQ(std::filesystem::symlink_status(mFolders.Data().File("player.bin.damaged")).type(), before.type())
            << c.name << ": the file is kept as it was";
        EXPECT_TRUE(std::filesystem::is_regular_file(path)) << c.name << ": a fresh profile is saved in its place";
        EXPECT_EQ(mFolders.Data().Read("board.bin"), board) << c.name << ": the game in progress stays";
    }
}

// Without level data (no resource folder, or a level file that does not
// load) nothing that the profile holds is written over.
TEST_F(PlayerFile, ProgressIsNotWrittenOverWhenTheLevelDataDoesNotLoad)
{
    SetLevelCounts(3, 0, 0);
    PlayerProfile written;
    written.Load();
    written.SetRecord(2, 7);
    written.SetStars(2, 3);
    written.Save();
    const std::string good = Saved();
    const std::string resources = Board::GetResourceFolder();

    const struct {
        const char* name;
        std::function<void()> damage;
        bool failed;
    } cases[] = {
        {"the resource folder is missing", [] { Board::SetResourceFolder("/nonexistent-facetfall/"); }, true},
        {"no level file at all", [this] { SetLevelCounts(0, 0, 0); }, true},
        {"a level file that is a folder",
         [this] {
             mFolders.RemoveLevel('e', 1);
             std::filesystem::create_directory(mFolders.LevelPath('e', 1));
         },
         true},
        {"a level file that is empty", [this] { mFolders.AddLevelText('e', 1, ""); }, true},
        {"the last level removed", [this] { mFolders.RemoveLevel('e', 2); }, false},
    };
    const std::string board = std::string("\x01\0\0\0", 4);  // a game of level 1 in progress, as far as it goes
    for (const auto& c : cases) {
        SetLevelCounts(3, 0, 0);
        mFolders.Data().Write("player.bin", good);
        mFolders.Data().Write("board.bin", board);
        c.damage();
        PlayerProfile profile;
        profile.Load();
        EXPECT_EQ(profile.LevelDataFailed(), c.failed) << c.name;
        profile.IncTotalMoves(5);
        profile.Save();
        profile.Clear();
        if (c.failed) {
            EXPECT_EQ(Saved(), good) << c.name;
            EXPECT_EQ(mFolders.Data().Read("board.bin"), board) << c.name;
        } else {
            EXPECT_NE(Saved(), good) << c.name << ": levels removed on purpose are dropped as before";
        }
        Board::SetResourceFolder(resources.c_str());
    }

    // Nor does a first start without them (no player.bin yet) discard the
    // game in progress, nor does leaving the board.
    std::filesystem::remove(mFolders.Data().File("player.bin"));
    mFolders.Data().Write("board.bin", board);
    Board::SetResourceFolder("/nonexistent-facetfall/");
    gPlayerProfile.Load();
    {
        GameBoard left{GameBoard::ModelOnly{}};
        left.SaveBoard();
    }
    EXPECT_EQ(mFolders.Data().Read("board.bin"), board);
    Board::SetResourceFolder(resources.c_str());
    gPlayerProfile.Load();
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

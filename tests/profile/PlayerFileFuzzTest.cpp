#include "storage/PlayerProfile.h"
#include "tests/common/Sketches.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

// Whatever a damaged player.bin holds, the profile names levels that exist
// and saves a whole file again.
TEST(PlayerFileFuzz, DamagedProfilesLoadIntoLevelsThatExist)
{
    GameFolders folders;
    for (int n = 0; n < 4; ++n) folders.AddLevel('e', n, sketches::OnePiece());
    for (int n = 0; n < 2; ++n) folders.AddLevel('n', n, sketches::OnePiece());
    PlayerProfile written;
    written.Load();
    for (int i = 0; i < 3; ++i) {
        written.SetRecord(i, 5 + i);
        written.SetStars(i, 3 - i);
        written.IncLevel(true);
    }
    written.Save();
    const std::string good = folders.Data().Read("player.bin");

    std::mt19937 random(99);
    for (int round = 0; round < 300; ++round) {
        std::string bytes = good;
        if (random() % 2)
            bytes.resize(random() % (bytes.size() + 1));
        else
            for (int i = 0, n = 1 + random() % 6; i < n; ++i)
                bytes[random() % bytes.size()] = static_cast<char>(random());
        folders.Data().Write("player.bin", bytes);

        PlayerProfile profile;
        profile.Load();
        ASSERT_GE(profile.Difficulty(), 0) << "round " << round;
        ASSERT_LE(profile.Difficulty(), 2) << "round " << round;
        int count = profile.LevelCount(-1);
        ASSERT_GE(profile.Level(), 0) << "round " << round;
        ASSERT_LT(profile.Level(), std::max(count, 1)) << "round " << round;
        for (int d = 0; d < 3; ++d) {
            ASSERT_GE(profile.LevelsUnlocked(d), 1) << "round " << round;
            ASSERT_LE(profile.LevelsUnlocked(d), std::max(profile.LevelCount(d), 1)) << "round " << round;
        }
        profile.TotalScore();
        profile.LastFinishedLevel();
        profile.IncLevel(true);
        profile.Save();
        EXPECT_EQ(folders.Data().Read("player.bin").size(), 69u + 8 * (4 + 2)) << "round " << round;
    }
    Board::SetSoundDisabled(false);
}

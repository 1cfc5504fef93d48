// player.bin as any bytes, read beside three easy, two normal and one hard
// level: the profile names levels that exist, and what it saves loads back
// to the same file.
#include "fuzz/FuzzLevels.h"
#include "storage/PlayerProfile.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>

namespace {

std::string ReadWhole(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void CheckRanges(const PlayerProfile& profile)
{
    fuzz::Check(profile.Difficulty() >= 0 && profile.Difficulty() <= 2, "the difficulty exists");
    fuzz::Check(profile.Level() >= 0 && profile.Level() < std::max(profile.LevelCount(-1), 1), "the level exists");
    for (int d = 0; d < 3; ++d)
        fuzz::Check(profile.LevelsUnlocked(d) >= 1 && profile.LevelsUnlocked(d) <= std::max(profile.LevelCount(d), 1),
                    "the unlocked levels exist");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::InstallLevelsOnce(3, 2, 1);

    const std::string path = fuzz::Folders::Get().Data() + "player.bin";
    fuzz::Folders::Get().Write(path, data, size);

    PlayerProfile profile;
    profile.Load();
    CheckRanges(profile);
    for (int i = -1; i <= profile.LevelCount(-1); ++i) {
        profile.Record(i);
        profile.Stars(i);
        profile.GetLevelInfo(i, -1);
    }
    profile.TotalScore();
    profile.LastFinishedLevel();
    profile.BronzeStars();
    profile.StateJson();
    profile.IncLevel(true);
    CheckRanges(profile);
    // Play goes on counting from the totals the file holds.
    profile.IncTotalMoves(1);
    profile.DecTotalMoves(1);
    profile.IncTotalSolved();
    profile.IncTotalHints();
    profile.DecTotalHints();
    profile.IncTotalUndos();
    profile.IncTotalTime(1);

    profile.Save();
    const std::string saved = ReadWhole(path);
    fuzz::Check(saved.size() == 69u + 8u * (3 + 2 + 1), "a save writes every level");
    PlayerProfile again;
    again.Load();
    again.Save();
    fuzz::Check(ReadWhole(path) == saved, "a saved profile loads back the same");
    return 0;
}

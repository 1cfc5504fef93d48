// stars.txt as any bytes, beside three levels of each difficulty: only lines
// for levels that exist set thresholds, and the score adds up without
// overflowing.
#include "fuzz/FuzzLevels.h"
#include "storage/PlayerProfile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::InstallLevelsOnce(3, 3, 3);
    fuzz::Folders::Get().Write(fuzz::Folders::Get().Resources() + kLevelDataFolder + "stars.txt", data, size);

    PlayerProfile profile;
    profile.Load();
    for (int d = 0; d < 3; ++d) {
        fuzz::Check(profile.LevelCount(d) == 3, "the thresholds leave the levels as they are");
        profile.SetDifficulty(d);
        for (int i = 0; i < 3; ++i) {
            profile.SetRecord(i, 1 + i);
            profile.SetStars(i, 3 - i);
        }
    }
    profile.TotalScore();
    return 0;
}

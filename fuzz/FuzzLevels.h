#pragma once

#include "fuzz/FuzzSupport.h"
#include "storage/PlayerProfile.h"

#include <string>

// Two real levels for the harnesses that need levels around the file they
// fuzz: a small one of three pieces with a four-step solution, and a crowded
// one of nine pieces with a ten-step solution; one cell record a line.
namespace fuzz {

inline const char* SmallLevel()
{
    return "0 0 0 0 0 0\n0 0 0 0 0 0\n0 0 0 0 0 0\n0 0 0 0 0 0\n0 0 0 0 0 0\n3 0 8 0 0 0\n3 0 8 0 0 0\n3 0 8 0 0 0\n"
           "1 1 2 0 0 0\n0 0 0 0 0 0\n0 0 0 0 0 0\n0 0 0 0 0 0\n0 0 0 0 0 0\n0 0 0 0 0 0\n0 0 0 0 0 0\n0 0 0 0 0 0\n"
           "1 1 2 0 0 0\n0 0 0 0 0 0\n0 0 0 0 0 0\n0 0 0 1 3 0\n0 0 0 1 3 0\n0 0 0 1 3 0\n0 0 0 0 0 0\n0 0 0 0 0 0\n"
           "0 0 0 0 0 0\n0 0 0 0 0 0\n0 0 0 0 0 0\n0 0 0 2 1 0\n0 0 0 3 2 0\n0 0 0 3 2 0\n0 0 0 0 0 0\n0 0 0 0 0 0\n"
           "0 0 0 0 0 0\n0 0 0 0 0 0\n0 0 0 0 0 0\n0 0 0 2 1 0\n0 0 0 3 2 0\n0 0 0 0 0 0\n2 2 5 0 0 0\n2 2 5 0 0 0\n"
           "0 0 0 0 0 0\n0 0 0 0 0 0\n0 0 0 0 0 0\n0 0 0 0 0 0\n0 0 0 0 0 0\n0 0 0 0 0 0\n2 2 5 0 0 0\n0 0 0 0 0 0\n"
           "0\n3\n4\n1 11\n1 27\n2 28\n3 19\n";
}

inline const char* CrowdedLevel()
{
    return "1 0 5 1 1 0\n1 0 5 1 1 0\n2 0 4 1 2 0\n2 0 4 1 2 0\n0 0 0 0 0 0\n3 0 1 1 4 1\n3 0 1 0 0 0\n0 0 0 1 5 0\n"
           "1 0 5 1 1 0\n0 0 0 0 0 0\n0 0 0 0 0 0\n2 0 4 1 2 0\n0 0 0 0 0 0\n4 0 13 1 4 1\n0 0 0 1 4 1\n5 0 0 0 0 0\n"
           "0 0 0 1 6 0\n0 0 0 0 0 0\n0 0 0 0 0 0\n0 0 0 1 7 0\n0 0 0 0 0 0\n4 0 13 1 4 1\n4 0 13 0 0 0\n0 0 0 0 0 0\n"
           "6 0 9 1 6 0\n0 0 0 0 0 0\n0 0 0 0 0 0\n7 0 9 1 7 0\n0 0 0 0 0 0\n4 0 13 1 8 0\n0 0 0 1 8 0\n0 0 0 0 0 0\n"
           "6 0 9 1 6 0\n0 0 0 1 3 0\n0 0 0 1 3 0\n7 0 9 1 7 0\n0 0 0 0 0 0\n0 0 0 1 8 0\n8 0 5 0 0 0\n8 0 5 1 9 0\n"
           "6 0 9 0 0 0\n0 0 0 0 0 0\n0 0 0 0 0 0\n7 0 9 0 0 0\n0 0 0 0 0 0\n9 0 0 0 0 0\n8 0 5 0 0 0\n0 0 0 0 0 0\n"
           "0\n8\n10\n4 14\n3 20\n3 33\n7 19\n5 7\n"
           "6 16\n4 5\n8 30\n8 29\n9 39\n";
}

inline std::string LevelPath(char letter, int n)
{
    return Folders::Get().Resources() + kLevelDataFolder + letter + "_level" + std::to_string(n) + ".txt";
}

// counts[d] levels of each difficulty, alternating the two levels.
inline void InstallLevels(const int counts[3])
{
    const char letters[] = "enx";
    for (int d = 0; d < 3; ++d)
        for (int n = 0; n < counts[d]; ++n)
            Folders::Get().Write(LevelPath(letters[d], n), n % 2 ? CrowdedLevel() : SmallLevel());
}

// InstallLevels for the first input of a run; the later ones find the
// levels in place.
inline void InstallLevelsOnce(int easy, int normal, int hard)
{
    static const bool installed = [=] {
        const int counts[3] = {easy, normal, hard};
        InstallLevels(counts);
        return true;
    }();
    (void)installed;
}

}  // namespace fuzz

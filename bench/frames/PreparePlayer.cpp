// Writes the player.bin a benchmark moment starts with: a player who has
// played every level of every difficulty, with records and stars on them
// and large lifetime totals, so that the level selection shows every button
// with its star and the statistics have far to roll.
//
//   frames_player RESOURCES DATA_FOLDER

#include <cstdio>
#include <string>

#include "framework/Board.h"
#include "storage/PlayerProfile.h"

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: frames_player RESOURCES DATA_FOLDER\n");
        return 2;
    }
    const std::string resources = std::string(argv[1]) + "/";
    const std::string data = std::string(argv[2]) + "/";
    Board::SetResourceFolder(resources.c_str());
    Board::SetDataFolder(data.c_str());
    gPlayerProfile.Load();
    gPlayerProfile.SetHasSeenTutorial(true);
    gPlayerProfile.SetHasSeenFreeHintTutorial(true);
    for (int d = 0; d < kDifficultyCount; ++d) {
        gPlayerProfile.SetDifficulty(d);
        const int levels = gPlayerProfile.LevelCount(d);
        if (levels == 0) {
            std::fprintf(stderr, "frames_player: no levels of difficulty %d in %s\n", d, resources.c_str());
            return 1;
        }
        for (int i = 1; i < levels; ++i) gPlayerProfile.IncLevel(true);
        for (int i = 0; i < levels; ++i) {
            gPlayerProfile.SetStars(i, 1 + (i * 7 + d) % 3);
            gPlayerProfile.SetRecord(i, 20 + (i * 13) % 30);
            gPlayerProfile.IncTotalSolved();
        }
    }
    gPlayerProfile.SetDifficulty(0);
    gPlayerProfile.SetLevel(0);
    gPlayerProfile.IncTotalMoves(98765);
    gPlayerProfile.IncTotalTime(4321 * 60);
    for (int i = 0; i < 345; ++i) gPlayerProfile.IncTotalHints();
    for (int i = 0; i < 2345; ++i) gPlayerProfile.IncTotalUndos();
    gPlayerProfile.Save();
    return 0;
}

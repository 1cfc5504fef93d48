#pragma once

// The player a benchmark moment may start with: every level of every
// difficulty played, with records and stars on them and large lifetime
// totals, so that the level selection shows every button with its star and
// the statistics have far to roll.

#include <cstdio>
#include <string>

#include "framework/Board.h"
#include "storage/PlayerProfile.h"

// Writes that player's player.bin into the data folder, the levels read
// from the resources (both folders without a closing "/"). False when the
// resources hold no levels.
inline bool WriteSeasonedPlayer(const std::string& resources, const std::string& dataFolder)
{
    const std::string res = resources + "/", data = dataFolder + "/";
    Board::SetResourceFolder(res.c_str());
    Board::SetDataFolder(data.c_str());
    gPlayerProfile.Load();
    gPlayerProfile.SetHasSeenTutorial(true);
    gPlayerProfile.SetHasSeenFreeHintTutorial(true);
    bool levels = true;
    for (int d = 0; d < kDifficultyCount; ++d) {
        gPlayerProfile.SetDifficulty(d);
        const int count = gPlayerProfile.LevelCount(d);
        if (count == 0) levels = false;
        for (int i = 1; i < count; ++i) gPlayerProfile.IncLevel(true);
        for (int i = 0; i < count; ++i) {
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
    if (levels) gPlayerProfile.Save();
    Board::SetResourceFolder("");
    Board::SetDataFolder("");
    return levels;
}

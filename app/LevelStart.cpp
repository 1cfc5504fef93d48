/*
 * Prepares the profile and resources for a run that skips the menus, then makes the puzzle board
 * on the asked level. The profile must hold the difficulty and level before the board is made, as
 * the board is not given them.
 */
#include "app/LevelStart.h"

#include "framework/ResourceSets.h"
#include "platform/Log.h"
#include "puzzle/GameBoard.h"
#include "storage/PlayerProfile.h"

#include <algorithm>

namespace app {

Board* StartOnLevel(int difficulty, int level)
{
    gPlayerProfile.Load();
    LoadResources(false);
    LoadButtonsResources(false);

    gPlayerProfile.SetDifficulty(difficulty);
    int count = gPlayerProfile.LevelCount(-1);
    if (count <= 0) platform::Log("FACETFALL no level files of difficulty %d", difficulty);
    // Level 40 of a set of 30 gives index 29; level 0 or an empty set gives index 0.
    int index = std::max(0, std::min(level - 1, count - 1));
    if (level - 1 > index && count > 0)
        platform::Log("FACETFALL level %d of difficulty %d does not exist; starting level %d", level, difficulty,
                      index + 1);
    gPlayerProfile.SetLevel(index);
    if (difficulty != 0 || index != 0) gPlayerProfile.SetHasSeenTutorial(true);
    return new GameBoard(false, false, false);
}

}  // namespace app

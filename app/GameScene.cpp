#include "app/GameScene.h"

#include "app/InputState.h"
#include "app/LevelStart.h"
#include "framework/BoardScene.h"
#include "framework/Loader.h"
#include "platform/LaunchOptions.h"
#include "puzzle/PuzzleStateSections.h"
#include "screens/ScreenStateSection.h"

namespace app {

namespace {

// The start-up loader, or with --level the puzzle board at once. The
// automation state tells of the game, the profile and the menu screens.
Board* FirstBoard()
{
    AddPuzzleStateSections();
    AddScreenStateSection();
    AddInputStateSections();
    const platform::LaunchOptions& launch = platform::Launch();
    if (launch.startDifficulty >= 0) return StartOnLevel(launch.startDifficulty, launch.startLevel);
    return Loader::Create();
}

}  // namespace

// The screens' scene host.
platform::Scene* CreateGameScene()
{
    return new BoardScene(&FirstBoard);
}

}  // namespace app

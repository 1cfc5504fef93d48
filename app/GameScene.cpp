#include "app/GameScene.h"

#include "app/LevelStart.h"
#include "framework/BoardScene.h"
#include "framework/FadeDemoBoard.h"
#include "platform/LaunchOptions.h"
#include "puzzle/PuzzleStateSections.h"

namespace app {

namespace {

Board* FirstBoard()
{
    AddPuzzleStateSections();
    const platform::LaunchOptions& launch = platform::Launch();
    if (launch.startDifficulty >= 0) return StartOnLevel(launch.startDifficulty, launch.startLevel);
    // Until the start-up loader is written the first screen is the fading
    // demo page.
    return FadeDemoBoard::Create();
}

}  // namespace

// The screens' scene host.
platform::Scene* CreateGameScene() { return new BoardScene(&FirstBoard); }

}  // namespace app

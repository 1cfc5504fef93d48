#include "framework/ScreenLinks.h"

#include "screens/GameMenu.h"
#include "screens/LevelBoard.h"

Board* NewGameMenu(bool canRestart, bool canSolve) { return new GameMenu(canRestart, canSolve); }
Board* NewLevelBoard() { return new LevelBoard(); }

#include "screens/ScreenLinks.h"

#include "screens/LevelBoard.h"
#include "screens/OptionsBoard.h"

Board* NewLevelBoard() { return new LevelBoard(); }
Board* NewOptionsBoard(bool fromGame) { return new OptionsBoard(!fromGame); }

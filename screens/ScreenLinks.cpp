/*
 * Builds four screens on the heap and returns each as a plain Board, so callers need none of their
 * headers.
 */
#include "framework/ScreenLinks.h"

#include "screens/GameMenu.h"
#include "screens/LevelBoard.h"
#include "screens/MainMenu.h"
#include "screens/NewConsentBoard.h"

Board* NewGameMenu(bool canRestart, bool canSolve)
{
    return new GameMenu(canRestart, canSolve);
}
Board* NewLevelBoard()
{
    return new LevelBoard();
}
Board* NewMainMenu()
{
    return new MainMenu();
}
Board* NewConsentScreen()
{
    return new NewConsentBoard();
}

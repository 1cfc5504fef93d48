/*
 * Registers two callbacks that return the puzzle board and the player profile as JSON; without a
 * GameBoard under id 1 the first returns an empty string.
 */
#include "puzzle/PuzzleStateSections.h"

#include "framework/StateDump.h"
#include "puzzle/GameBoard.h"
#include "storage/PlayerProfile.h"

#include <string>

void AddPuzzleStateSections()
{
    AddStateSection("game", []() {
        // The puzzle board is the one board with id 1.
        const GameBoard* board = dynamic_cast<const GameBoard*>(Board::GetBoard(1));
        return board ? board->StateJson() : std::string();
    });
    AddStateSection("profile", []() { return gPlayerProfile.StateJson(); });
}

#include "puzzle/GameBoard.h"

#include "storage/PlayerProfile.h"

#include <cstdlib>

GameBoard::GameBoard(ModelOnly)
{
    InitModel();
}

// Every field starts at its initialiser; what is left is the board's id,
// the tiles' random looks, the piece catalogue and the empty grid.
void GameBoard::InitModel()
{
    mBoardID = kPuzzleBoardID;
    for (int y = 0; y < kGridHeight; ++y)
        for (int x = 0; x < kGridWidth; ++x) mTileVariant[x][y] = rand() % 8;
    CreatePieceTypes();
    ClearGrid();
}

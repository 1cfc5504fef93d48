#pragma once

#include "fuzz/FuzzSupport.h"
#include "puzzle/GameBoard.h"

// Plays a board the way a finger would, from a few bytes of the input, and
// checks after every action that the grid keeps to the piece catalogue.
namespace fuzz {

constexpr float kFrame = 100.0f / 60.0f;

inline void CheckGrid(const GameBoard& board)
{
    for (int x = 0; x < kGridWidth; ++x) {
        for (int y = 0; y < kGridHeight; ++y) {
            const Cell& cell = board.mGrid[x][y];
            Check(IsValidPiece(cell.piece, cell.colour, cell.type), "every piece on the grid is in the catalogue");
        }
    }
    board.mUndoSteps.ForEach([](const UndoStep& step) {
        Check(step.piece > 0 && step.cell >= 0 && step.cell < kGridCells, "undo steps stay on the grid");
    });
}

// Frames until nothing is lifted, moving, undoing or solving (bounded).
inline void UntilStill(GameBoard& board, int limit)
{
    for (int i = 0; i < limit; ++i) {
        bool busy = board.PieceLifted() || board.mState == GameBoard::Undoing || board.mState == GameBoard::Solving;
        if (!busy) return;
        board.UpdatePiece(kFrame);
    }
}

inline int CellCentreX(int cell)
{
    return kBoardOriginX + kCellSize * (cell % kGridWidth) + kCellSize / 2;
}
inline int CellCentreY(int cell)
{
    return kBoardOriginY + kCellSize * (cell / kGridWidth % kGridHeight) + kCellSize / 2;
}

// Up to `actions` actions, three bytes each: what to do and two cells.
inline void Play(GameBoard& board, Choices& choices, int actions)
{
    board.mState = GameBoard::Playing;
    CheckGrid(board);
    for (int i = 0; i < actions && choices.RestSize() >= 3; ++i) {
        uint8_t what = choices.Byte();
        int from = choices.Byte() % kGridCells;
        int to = choices.Byte() % kGridCells;
        switch (what % 8) {
            case 0:
                board.Undo();
                break;
            case 1:
                board.ShowHint();
                break;
            case 2:
                board.mState = GameBoard::Solving;
                board.Solve();
                UntilStill(board, 6000);
                Check(board.mState != GameBoard::Solving, "the solver's replay ends");
                return;
            default:
                board.PieceTouchBegan(CellCentreX(from), CellCentreY(from));
                board.PieceTouchMoved(CellCentreX(to), CellCentreY(to));
                for (int f = 0; f < 120 && !board.mSettled; ++f) board.UpdatePiece(kFrame);
                board.PieceTouchEnded(CellCentreX(to), CellCentreY(to));
                break;
        }
        UntilStill(board, 2000);
        CheckGrid(board);
        if (board.IsCompleted()) return;
    }
}

}  // namespace fuzz

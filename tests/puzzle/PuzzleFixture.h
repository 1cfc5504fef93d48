#pragma once

#include "puzzle/GameBoard.h"
#include "storage/PlayerProfile.h"
#include "tests/common/Sketches.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>

// One frame at 60 frames a second, in steps of a hundredth of a second.
constexpr float kFrame = 100.0f / 60.0f;

// The screen point at the centre of a cell.
inline int ScreenX(int cellX)
{
    return kBoardOriginX + kCellSize * cellX + kCellSize / 2;
}
inline int ScreenY(int cellY)
{
    return kBoardOriginY + kCellSize * cellY + kCellSize / 2;
}
inline int CellIndex(int x, int y)
{
    return x + kGridWidth * y;
}

class PuzzleTest : public ::testing::Test {
protected:
    // Loads the profile over the levels added so far, with the settings the
    // tests assume unless they change them.
    void LoadProfile()
    {
        gPlayerProfile.Load();
        gPlayerProfile.SetAnimatedUndos(true);
        gPlayerProfile.SetShowShadows(false);
        gPlayerProfile.SetHasSeenTutorial(true);
        gPlayerProfile.SetHasSeenFreeHintTutorial(true);
        gPlayerProfile.SetDifficulty(0);
    }

    // A board on level n of the easy levels, ready for play.
    std::unique_ptr<GameBoard> StartLevel(int n)
    {
        gPlayerProfile.SetLevel(n);
        auto board = std::make_unique<GameBoard>(GameBoard::ModelOnly{});
        board->mLevel = n;
        board->InitGrid(n);
        board->mState = GameBoard::Playing;
        return board;
    }

    // Adds the sketch as easy level 0, loads the profile and starts it. A
    // sketch without targets gets the lock of the shared sketches in its
    // bottom-right corner, so that no move of its pieces completes it.
    std::unique_ptr<GameBoard> Play(LevelSketch level)
    {
        if (level.targets.empty()) level = sketches::Locked(level);
        mFolders.AddLevel('e', 0, level);
        LoadProfile();
        return StartLevel(0);
    }

    GameFolders mFolders;
};

// Input and frames, in cells.
inline void Press(GameBoard& b, int x, int y)
{
    b.PieceTouchBegan(ScreenX(x), ScreenY(y));
}
inline void MoveTo(GameBoard& b, int x, int y)
{
    b.PieceTouchMoved(ScreenX(x), ScreenY(y));
}
inline void Release(GameBoard& b, int x, int y)
{
    b.PieceTouchEnded(ScreenX(x), ScreenY(y));
}

inline void Frames(GameBoard& b, int n)
{
    for (int i = 0; i < n; ++i) b.UpdatePiece(kFrame);
}

// Runs frames until the held piece rests on a cell (at least one frame, so
// that a piece resting under a finger that has moved sets off).
inline void UntilRest(GameBoard& b)
{
    b.UpdatePiece(kFrame);
    for (int i = 0; i < 600 && !b.mSettled; ++i) b.UpdatePiece(kFrame);
}

// Runs frames until no piece is lifted or moving (or an undo or the solver
// is done).
inline void UntilPlaced(GameBoard& b)
{
    for (int i = 0; i < 2000; ++i) {
        bool busy = b.PieceLifted() || b.mState == GameBoard::Undoing || b.mState == GameBoard::Solving;
        if (!busy) return;
        b.UpdatePiece(kFrame);
    }
}

// Lifts the piece under the finger at one cell, drags the finger to another
// cell, waits for the piece to come to rest and lets go.
inline void Drag(GameBoard& b, int fromX, int fromY, int toX, int toY)
{
    Press(b, fromX, fromY);
    MoveTo(b, toX, toY);
    UntilRest(b);
    Release(b, toX, toY);
    UntilPlaced(b);
}

// One drag of a piece, from one cell to another.
struct Slide {
    int fromX, fromY, toX, toY;
};

// The drags one after another, each to its rest.
inline void DragAll(GameBoard& b, std::initializer_list<Slide> slides)
{
    for (const Slide& s : slides) Drag(b, s.fromX, s.fromY, s.toX, s.toY);
}

inline int PieceAt(const GameBoard& b, int x, int y)
{
    return b.mGrid[x][y].piece;
}

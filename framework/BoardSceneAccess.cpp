// The statics of Board that reach the scene host and its page sweep. Before
// the scene exists they do nothing and answer "nothing there".
#include "framework/Board.h"
#include "framework/BoardScene.h"

namespace {

// Read afresh on each call. BoardScene::init sets the pointer and the scene's destructor clears
// it, so the functions below are also quiet after the scene has gone.
BoardScene* Scene()
{
    return Board::mBoardScene;
}

}  // namespace

// Without a scene b is dropped, neither shown nor deleted, so a caller that passed a new board
// still has to deal with it.
void Board::SetBoard(Board* b, bool deleteCurrent)
{
    if (Scene()) Scene()->setBoard(b, deleteCurrent);
}

void Board::PushBoard()
{
    if (Scene()) Scene()->pushBoard();
}

Board* Board::GetBoard(int id)
{
    return Scene() ? Scene()->getBoard(id) : nullptr;
}
Board* Board::GetTopBoard()
{
    return Scene() ? Scene()->topBoard() : nullptr;
}

// False has two meanings here and in the other pops: there is no scene, or the scene's own call
// returned false.
bool Board::PopBoard(int message, bool deleteTop)
{
    return Scene() && Scene()->popBoard(message, deleteTop);
}

bool Board::PopBoards(int count, int message, bool deleteThem)
{
    return Scene() && Scene()->popBoards(count, message, deleteThem);
}

bool Board::PopToBoard(Board* b, int message, bool deleteThem)
{
    return Scene() && Scene()->popToBoard(b, message, deleteThem);
}

// A literal 0 as first argument picks this overload, as an int, while nullptr picks the one that
// takes a board.
bool Board::PopToBoard(int id, int message, bool deleteThem)
{
    return Scene() && Scene()->popToBoardID(id, message, deleteThem);
}

bool Board::PopAllBoards(bool deleteThem)
{
    return Scene() && Scene()->popAllBoards(deleteThem);
}
bool Board::SilentPopBoard(bool deleteTop)
{
    return Scene() && Scene()->silentPopBoard(deleteTop);
}
// Without a scene the answer is -1, unlike the time, frame rate and page getters below, which fall
// back to 0.
int Board::GetBoardLevel(int id)
{
    return Scene() ? Scene()->getBoardLevel(id) : -1;
}
// A null board is answered with false before the scene is asked, so the scene's lookup never
// receives null.
bool Board::BoardExists(Board* b)
{
    return b && Scene() && Scene()->BoardExists(b);
}
bool Board::BoardExists(int id)
{
    return Scene() && Scene()->BoardExists(id);
}

// As with SetBoard, a dialog handed over while there is no scene is not kept or deleted. The same
// goes for AddNotification and AddOverlayBoard.
void Board::AddDialog(DDialog* d)
{
    if (Scene()) Scene()->addDialog(d);
}

bool Board::HasDialog()
{
    return Scene() && Scene()->hasDialog();
}

void Board::AddNotification(Notification* n)
{
    if (Scene()) Scene()->addNotification(n);
}

void Board::AddOverlayBoard(Board* b)
{
    if (Scene()) Scene()->addOverlayBoard(b);
}

Transition* Board::GetTransition()
{
    return Scene() ? Scene()->getTransition() : nullptr;
}
// Stays at 0 without a scene, so an animation driven by it stands still.
float Board::GetTime()
{
    return Scene() ? Scene()->getTime() : 0;
}

void Board::ResetTime()
{
    if (Scene()) Scene()->resetTime();
}

int Board::GetFPS()
{
    return Scene() ? Scene()->getFPS() : 0;
}

// Page sweeps.

void Board::InitSweep(int hPages, int vPages, bool snap, float speed)
{
    // The sweep is reached through the scene, so the scene must be tested before sweep() is called
    // on it. Settings made without a scene are lost, not stored for later.
    if (Scene()) Scene()->sweep().initSweep(hPages, vPages, snap, speed);
}

void Board::SetSweepEnabled(bool on, bool alwaysH, bool alwaysV)
{
    if (Scene()) Scene()->sweep().setSweepEnabled(on, alwaysH, alwaysV);
}

void Board::SetSweepPage(int h, int v)
{
    if (Scene()) Scene()->sweep().setSweepPage(h, v);
}

// A 0 can also mean that there is no scene.
int Board::SweepHPage()
{
    return Scene() ? Scene()->sweep().sweepHPage() : 0;
}
float Board::SweepHPageF()
{
    return Scene() ? Scene()->sweep().sweepHPageF() : 0;
}
int Board::SweepVPage()
{
    return Scene() ? Scene()->sweep().sweepVPage() : 0;
}
float Board::SweepVPageF()
{
    return Scene() ? Scene()->sweep().sweepVPageF() : 0;
}
// The page counts are 0 without a scene, so a caller that divides by them must check first.
int Board::SweepHPages()
{
    return Scene() ? Scene()->sweep().sweepHPages() : 0;
}
int Board::SweepVPages()
{
    return Scene() ? Scene()->sweep().sweepVPages() : 0;
}
float Board::SweepX()
{
    return Scene() ? Scene()->sweep().sweepX() : 0;
}
float Board::SweepY()
{
    return Scene() ? Scene()->sweep().sweepY() : 0;
}

void Board::SweepLeft()
{
    if (Scene()) Scene()->sweep().sweepLeft();
}

void Board::SweepRight()
{
    if (Scene()) Scene()->sweep().sweepRight();
}

void Board::SweepUp()
{
    if (Scene()) Scene()->sweep().sweepUp();
}

void Board::SweepDown()
{
    if (Scene()) Scene()->sweep().sweepDown();
}

bool Board::HasSweep()
{
    return Scene() && Scene()->sweep().hasSweep();
}

void Board::AbortSweep()
{
    if (Scene()) Scene()->sweep().abortSweep();
}

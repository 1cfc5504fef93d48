#include "puzzle/GameBoard.h"

// The screen operations the model calls, in the form they take while the
// board has no screen: no particles, no buttons and no fly effects. The
// game-board screen replaces each of them with its own, which draw and
// animate what the model reports here.

// The pieces of the grid fly in (out = false) or out.
void GameBoard::GenerateFlyEffect(bool) {}

// A chance of a glint on the lifted piece, every 10 steps while it moves.
void GameBoard::MaybeAddPieceRandomGlint() {}

// A chance of a star or glint along a merging border, screen units.
void GameBoard::MaybeAddStar(int, int, int) {}

// The glints on the lifted piece go when another piece is lifted.
void GameBoard::ClearPieceGlints() {}

// The hint button is disabled when the last hint is shown and on completion;
// the undo button on completion.
void GameBoard::SetHintButtonEnabled(bool) {}
void GameBoard::SetUndoButtonEnabled(bool) {}

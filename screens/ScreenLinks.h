#pragma once

class Board;

// The screens that the puzzle board and its in-game menu lead to, made in
// one place so that neither has to know how they are built. A null answer
// means that screen is not part of this build; the callers then stay on the
// puzzle: the board goes on with the profile's current level, and the menu
// shows itself again.
Board* NewLevelBoard();
Board* NewOptionsBoard(bool fromGame);

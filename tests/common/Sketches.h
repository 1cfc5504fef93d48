#pragma once

// The sketched levels the tests share, and the lock that keeps a sketch from
// ever being finished while it still adds up as a level.

#include "tests/common/LevelSketch.h"

#include <string>
#include <vector>

namespace sketches {

inline void SetAt(std::vector<std::string>& rows, int x, int y, char c)
{
    if (static_cast<int>(rows.size()) <= y) rows.resize(y + 1);
    if (static_cast<int>(rows[y].size()) <= x) rows[y].resize(x + 1, '.');
    rows[y][x] = c;
}

// Where the lock goes: a corner the sketch leaves free.
enum class Corner { kBottomRight, kBottomLeft, kTopRight };

// The lock's letters; sketches that get a lock use none of them.
constexpr char kLockedJewel = 'Z';
constexpr char kLockObstacles[2] = {'W', 'Y'};
constexpr int kLockedColour = 5;

// A colour-5 jewel shut into a corner by two obstacles, and the cell beside
// them (diagonal to the corner) asking for its colour: no move ever meets
// that target, while the level's check finds a jewel for it that could
// stand there. The sketch's own pieces must not be of colour 5, and it
// keeps its own targets.
inline LevelSketch Locked(LevelSketch s, Corner corner = Corner::kBottomRight)
{
    const int x = corner == Corner::kBottomLeft ? 0 : 7;
    const int y = corner == Corner::kTopRight ? 0 : 5;
    const int inward = x == 0 ? 1 : -1, downward = y == 0 ? 1 : -1;
    SetAt(s.pieces, x, y, kLockedJewel);
    SetAt(s.pieces, x + inward, y, kLockObstacles[0]);
    SetAt(s.pieces, x, y + downward, kLockObstacles[1]);
    SetAt(s.targets, x + inward, y + downward, static_cast<char>('0' + kLockedColour));
    s.defs.push_back({kLockedJewel, kLockedColour, 0});
    for (char obstacle : kLockObstacles) s.defs.push_back({obstacle, 6, 0});
    return s;
}

// The guided first game's level: piece 1 is shown going to (3, 1) and on to
// (3, 3), the player then brings piece 2 to (4, 3) and piece 3 to (3, 2).
inline LevelSketch Tutorial()
{
    LevelSketch s;
    s.pieces = {".....CCC", "A.......", "A.......", "........", "......BB", "......B."};
    s.defs = {{'A', 1, 2}, {'B', 2, 5}, {'C', 0, 8}};
    s.targets = {"", "", "...000..", "...122..", "...12..."};
    s.solution = {"", "", "...CCC..", "...ABB..", "...AB..."};
    s.steps = {{1, 11}, {1, 27}, {2, 28}, {3, 19}};
    return s;
}

// Two pieces, two moves: A goes right by two, B up by one, and the two,
// of one colour, merge where they meet. An obstacle stands aside.
inline LevelSketch TwoMoves()
{
    LevelSketch s;
    s.pieces = {"", "AA......", "........", "...BB...", "........", ".......C"};
    s.defs = {{'A', 0, 1}, {'B', 0, 1}, {'C', 6, 0}};
    s.targets = {"", "..00....", "...00...", "", "", ".......X"};
    s.solution = {"", "..AA....", "...BB..."};
    s.steps = {{1, 10}, {2, 19}};
    return s;
}

// The two-move level with its hint for piece A shown from the start.
inline LevelSketch RevealedHint()
{
    LevelSketch s = TwoMoves();
    s.revealed = {"", "..rr...."};
    return s;
}

// One jewel alone in the top left corner, asked for nowhere: a level that
// loads, for the tests of what lies around the levels (profiles, saves).
inline LevelSketch OnePiece()
{
    LevelSketch s;
    s.pieces = {"A"};
    return s;
}

}  // namespace sketches

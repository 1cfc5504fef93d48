#pragma once

// Small levels for the puzzle board's scripted runs, drawn as sketches.

#include "GameRun.h"
#include "tests/puzzle/LevelSketch.h"

#include <map>
#include <string>

namespace e2e {

// The guided first game's level: piece 1 is shown going to (3, 1) and on to
// (3, 3), the player then brings piece 2 to (4, 3) and piece 3 to (3, 2).
inline LevelSketch TutorialSketch()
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
inline LevelSketch TwoMoveSketch()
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
inline LevelSketch RevealedHintSketch()
{
    LevelSketch s = TwoMoveSketch();
    s.revealed = {"", "..rr...."};
    return s;
}

inline std::string Text(const LevelSketch& s) { return LevelText(s); }

// A pack of fixtures: the tutorial's level first, then the two-move level
// three times with thresholds that make its two moves gold, silver and
// bronze, then the level with a revealed hint.
inline std::map<std::string, std::string> FixturePack()
{
    return {
        {"e_level0.txt", Text(TutorialSketch())},  {"e_level1.txt", Text(TwoMoveSketch())},
        {"e_level2.txt", Text(TwoMoveSketch())},   {"e_level3.txt", Text(TwoMoveSketch())},
        {"e_level4.txt", Text(RevealedHintSketch())},
        // number, silver, gold
        {"stars.txt", "e1 5 3\ne2 4 2\ne3 3 1\ne4 1 0\ne5 4 2\n"},
    };
}

}  // namespace e2e

#pragma once

// The pack of sketched levels the puzzle board's scripted runs play.

#include "GameRun.h"
#include "puzzle/GameBoard.h"
#include "tests/common/Sketches.h"

#include <map>
#include <string>

namespace e2e {

// Frames a level start of the fixtures takes until its pieces have landed.
constexpr int kLanding = 160;

// The puzzle board's states, as the state dump's game.state gives them.
enum State {
    kEntering = GameBoard::Entering,
    kIntro = GameBoard::Intro,
    kPlaying = GameBoard::Playing,
    kUndoing = GameBoard::Undoing,
    kSolving = GameBoard::Solving,
    kMerging = GameBoard::Merging,
    kResults = GameBoard::Results,
    kLeaving = GameBoard::Leaving,
    kSolveFlyOut = GameBoard::SolveFlyOut,
    kSolveFlyIn = GameBoard::SolveFlyIn,
    kRestartFlyOut = GameBoard::RestartFlyOut,
    kRestartFlyIn = GameBoard::RestartFlyIn,
};

inline std::string Text(const LevelSketch& s)
{
    return LevelText(s);
}

// A pack of fixtures: the tutorial's level first, then the two-move level
// three times with thresholds that make its two moves gold, silver and
// bronze, then the level with a revealed hint.
inline std::map<std::string, std::string> FixturePack()
{
    return {
        {"e_level0.txt", Text(sketches::Tutorial())},
        {"e_level1.txt", Text(sketches::TwoMoves())},
        {"e_level2.txt", Text(sketches::TwoMoves())},
        {"e_level3.txt", Text(sketches::TwoMoves())},
        {"e_level4.txt", Text(sketches::RevealedHint())},
        // number, silver, gold
        {"stars.txt", "e1 5 3\ne2 4 2\ne3 3 1\ne4 1 0\ne5 4 2\n"},
    };
}

}  // namespace e2e

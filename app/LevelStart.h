#pragma once

class Board;

namespace app {

// The first board of a run started with --level: the puzzle board on that
// level (1-based) of that difficulty, with the profile and the base and
// buttons resource sets loaded as the start-up loader would. Level 1 of the
// easy set on a profile that has not seen the guided first game starts
// that game, as the first game would; any other level counts the guided
// game as seen, so that the asked level is the one played. A level past the
// last one of its set starts the last.
Board* StartOnLevel(int difficulty, int level);

}  // namespace app

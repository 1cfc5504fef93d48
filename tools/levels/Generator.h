#pragma once
// Making levels: a target picture is tiled with catalogue pieces (the solved
// position), the positions reachable from every solved position are explored
// layer by layer, and the start is taken from the layer at the wanted
// distance (or the farthest one), so the optimum is measured, not guessed.
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "tools/levels/LevelFile.h"
#include "tools/levels/Pictures.h"
#include "tools/levels/Puzzle.h"

namespace levels {

// Splits every colour region of `colours` (see ReadPicture) into catalogue
// pieces lying where they belong in the solved position. Pieces of at most
// `maxSize` cells; larger ones are tried first when `preferLarge`.
bool TilePicture(const int colours[kCells], int maxSize, bool preferLarge, std::mt19937& random,
                 std::vector<Piece>* pieces);

// The solved puzzle of a picture and its pieces in place: the cells of
// `colours` that are kObstacleColour become obstacles, the others of a
// colour its target.
Puzzle SolvedPuzzle(const int colours[kCells], const std::vector<Piece>& pieces);

// A dense random solved position: `obstacles` obstacle cells, pieces of
// `colourCount` colours and up to `maxSize` cells filling all but `freeCells`.
bool RandomLayout(int obstacles, int freeCells, int colourCount, int maxSize, std::mt19937& random, int colours[kCells],
                  std::vector<Piece>* pieces);

struct GenerateRequest {
    int colours[kCells] = {};   // the target picture
    std::vector<Piece> solved;  // the pieces in their solved position
    int depth = -1;             // the wanted optimum; -1 the farthest position
    int scramble = 0;           // > 0: start this many random runs away and solve
    std::uint64_t maxStates = 20000000;
    std::uint32_t seed = 1;
    int threads = 1;  // a generator runs many small searches, one core is enough
};

struct Generated {
    LevelFile level;
    int optimum = 0;
    std::uint64_t states = 0;  // positions explored to choose the start
};

bool GenerateLevel(const GenerateRequest& request, Generated* out, std::string* error);

// Builds the level file of a start position and its solution: ids in reading
// order of the pieces' first cells, obstacles after them, the solution map
// from where the stored solution leaves the pieces.
bool AssembleLevel(const Puzzle& start, const std::vector<SolutionStep>& steps, int optimum, LevelFile* out,
                   std::string* error);

// Marks the cells of the largest solution piece as revealed from the start.
void RevealLargestHint(LevelFile* level);

// Silver threshold for a gold threshold (the proven optimum).
int SilverFor(int gold);

}  // namespace levels

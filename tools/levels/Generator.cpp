/*
 * Turns a coloured board into a level whose shortest solution length is known. TilePicture and
 * RandomLayout produce the colours and pieces of a solved position, which reach GenerateLevel in a
 * request. GenerateLevel searches outward from the solved positions, or back from a scrambled one,
 * for a start and a path of keys, then numbers the pieces and turns the path into steps.
 * AssembleLevel fills in the cells and replays those steps before it accepts the level. Sets of
 * cells are bit masks in reading order, so the lowest set bit is the first cell.
 */
#include "tools/levels/Generator.h"

#include <algorithm>
#include <map>
#include <set>

#include "tools/levels/Replay.h"
#include "tools/levels/Search.h"
#include "tools/levels/Solution.h"

namespace levels {
namespace {

// Cell offset of the shape's first cell in reading order from its anchor.
int FirstCellOffset(int type)
{
    // The anchor need not be covered by the shape: if the top row starts at dx 1, the first cell
    // lies 1 past the anchor.
    const Shape& s = ShapeOf(type);
    int best = kCells;
    for (int i = 0; i < s.size; ++i) best = std::min(best, s.dx[i] + kCols * s.dy[i]);
    return best;
}

// Depth-first search that covers the lowest open cell and recurses on the rest. No lower cell is
// open, so the covering piece must have this cell as its first one, which leaves a single anchor
// to try per type. On failure `pieces` is as it was at the call, because each push is popped
// again.
bool TileFrom(const int colours[kCells], Bits open, const std::vector<int>& order, std::vector<Piece>* pieces,
              int budget[1])
{
    if (!open) return true;
    // The one-element array is shared by the whole recursion, so it limits the total number of
    // calls, not the depth; once spent, the pending calls fail as well.
    if (--budget[0] < 0) return false;
    const int cell = __builtin_ctzll(open);
    for (int type : order) {
        const int anchor = cell - FirstCellOffset(type);
        // Subtracting the offset can slip into the row above: cell 8 with offset 1 gives anchor 7,
        // at the right edge of row 0, and its larger x gives that away.
        if (anchor < 0 || CellX(anchor) > CellX(cell)) continue;
        const Bits mask = Placement(type, anchor);
        if (!mask || (mask & ~open) || !(mask & Bit(cell))) continue;
        bool oneColour = true;
        for (Bits m = mask; m; m &= m - 1) oneColour &= colours[__builtin_ctzll(m)] == colours[cell];
        if (!oneColour) continue;
        pieces->push_back({0, type, colours[cell], anchor});
        if (TileFrom(colours, open & ~mask, order, pieces, budget)) return true;
        pieces->pop_back();
    }
    return false;
}

// Ids are not compared, so two pieces of the same type and colour that have swapped places both
// count as home.
int Displacement(const std::vector<Piece>& a, const std::vector<Piece>& solved)
{
    int moved = 0;
    for (const Piece& p : a) {
        bool home = false;
        for (const Piece& q : solved) {
            home |= q.type == p.type && q.colour == p.colour && q.anchor == p.anchor;
        }
        moved += !home;
    }
    return moved;
}

}  // namespace

// Adds half of gold, rounded up, but at least 2: gold 25 gives 38, gold 1 gives 3.
int SilverFor(int gold)
{
    return gold + std::max(2, (gold + 1) / 2);
}

bool TilePicture(const int colours[kCells], int maxSize, bool preferLarge, std::mt19937& random,
                 std::vector<Piece>* pieces)
{
    Bits open = 0;
    for (int cell = 0; cell < kCells; ++cell) {
        // Obstacles and cells without a colour stay closed, so no piece is laid over them.
        if (colours[cell] >= 0 && colours[cell] < kJewelColours) open |= Bit(cell);
    }
    std::vector<int> order;
    for (int t = 0; t < kTypeCount; ++t) {
        if (ShapeOf(t).size <= maxSize) order.push_back(t);
    }
    std::shuffle(order.begin(), order.end(), random);
    if (preferLarge) {
        // The stable sort keeps the shuffled order within one size, so the random generator still
        // decides between equals.
        std::stable_sort(order.begin(), order.end(), [](int a, int b) { return ShapeOf(a).size > ShapeOf(b).size; });
        // Keep some variety among equal sizes, and now and then a small piece first.
        if (order.size() > 3 && random() % 3 == 0) {
            // Moves the first one to three types to the back, where they are tried last; the size
            // check above keeps the rotation point inside the list.
            std::rotate(order.begin(), order.begin() + 1 + random() % 3, order.end());
        }
    }
    pieces->clear();
    int budget[1] = {200000};
    // False means that no tiling exists or that the budget ran out, and `pieces` is empty then.
    return TileFrom(colours, open, order, pieces, budget);
}

// Drops random pieces on the board until exactly `freeCells` cells are left. On false, `colours`
// and `pieces` still hold the rejected layout.
bool RandomLayout(int obstacles, int freeCells, int colourCount, int maxSize, std::mt19937& random, int colours[kCells],
                  std::vector<Piece>* pieces)
{
    std::fill(colours, colours + kCells, -1);
    pieces->clear();
    Bits used = 0;
    // A cell drawn twice adds no bit, so the loop counts distinct obstacle cells rather than
    // draws.
    while (__builtin_popcountll(used) < obstacles) {
        const int cell = static_cast<int>(random() % kCells);
        used |= Bit(cell);
        colours[cell] = kObstacleColour;
    }
    int open = kCells - obstacles;
    for (int tries = 0; open > freeCells && tries < 4000; ++tries) {
        const int type = static_cast<int>(random() % kTypeCount);
        const int anchor = static_cast<int>(random() % kCells);
        const Bits mask = Placement(type, anchor);
        const int size = ShapeOf(type).size;
        // The last test prevents overshooting: with 10 cells open and 8 to stay free, only pieces
        // of at most 2 cells are still accepted.
        if (!mask || (mask & used) || size > maxSize || size > open - freeCells) continue;
        const int colour = static_cast<int>(random() % colourCount);
        used |= mask;
        open -= size;
        for (Bits m = mask; m; m &= m - 1) colours[__builtin_ctzll(m)] = colour;
        pieces->push_back({0, type, colour, anchor});
    }
    return open == freeCells && pieces->size() <= static_cast<size_t>(kMaxPieces);
}

// Expects the pieces and obstacles to carry their final ids. On false `out` is partly filled and
// `error` says why.
bool AssembleLevel(const Puzzle& start, const std::vector<SolutionStep>& steps, int optimum, LevelFile* out,
                   std::string* error)
{
    *out = LevelFile();
    for (const Piece& p : start.pieces) {
        for (Bits m = Placement(p.type, p.anchor); m; m &= m - 1) {
            CellRecord& c = out->cells[__builtin_ctzll(m)];
            c.piece = p.id;
            c.colour = p.colour;
            c.type = p.type;
        }
    }
    for (size_t i = 0; i < start.obstacleIds.size(); ++i) {
        int seen = 0;
        for (int cell = 0; cell < kCells; ++cell) {
            // Id i belongs to the i-th obstacle cell in reading order. `seen` advances on obstacle
            // cells alone, as the first test cuts the expression short: with obstacles at 5 and 9,
            // i = 1 skips cell 5 and takes cell 9.
            if (!(start.obstacles & Bit(cell)) || seen++ != static_cast<int>(i)) continue;
            out->cells[cell].piece = start.obstacleIds[i];
            out->cells[cell].colour = kObstacleColour;
            out->cells[cell].type = 0;
        }
    }
    for (int cell = 0; cell < kCells; ++cell) out->cells[cell].target = start.target[cell];
    out->ignored = optimum;
    out->solution = steps;
    ReplayOutcome outcome;
    if (!ReplaySolution(*out, &outcome, error)) return false;
    if (!ReplayIsSolved(*out, outcome)) {
        *error = "the solution does not solve the level";
        return false;
    }
    // The solution map comes from the replay, not from the solved pieces, since the steps may end
    // in a different solved position.
    for (int cell = 0; cell < kCells; ++cell) out->cells[cell].solution = outcome.piece[cell];
    return true;
}

void RevealLargestHint(LevelFile* level)
{
    std::map<int, int> sizes;
    for (const CellRecord& c : level->cells) {
        // `colour` describes the start and `solution` the end; the colour test keeps obstacles
        // from being counted as pieces.
        if (c.solution > 0 && c.colour != kObstacleColour) ++sizes[c.solution];
    }
    int best = 0, bestSize = 0;
    for (const auto& [id, size] : sizes) {
        // The map runs by rising id and the comparison is strict, so among equally large pieces
        // the lowest id wins.
        if (size > bestSize) best = id, bestSize = size;
    }
    for (CellRecord& c : level->cells) c.revealed = best > 0 && c.solution == best;
}

Puzzle SolvedPuzzle(const int colours[kCells], const std::vector<Piece>& pieces)
{
    Puzzle solved;
    for (int cell = 0; cell < kCells; ++cell) {
        const int colour = colours[cell];
        if (colour == kObstacleColour) {
            solved.obstacles |= Bit(cell);
            solved.target[cell] = 7;
        } else if (colour >= 0) {
            solved.target[cell] = colour + 1;
            solved.targetMask[colour] |= Bit(cell);
        }
    }
    solved.pieces = pieces;
    return solved;
}

bool GenerateLevel(const GenerateRequest& request, Generated* out, std::string* error)
{
    const Puzzle solved = SolvedPuzzle(request.colours, request.solved);
    const StateSpace space(solved);
    // The comma expression stores the message and then returns false; the failures below use the
    // same form.
    if (!space.Valid()) return *error = "too many pieces", false;
    bool complete = false;
    const std::vector<Key> goals = space.GoalKeys(200000, &complete);
    if (!complete || goals.empty()) return *error = "no manageable set of solved positions", false;
    std::mt19937 random(request.seed);
    Key start = 0;
    std::vector<Key> path;
    if (request.scramble > 0) {
        // A random walk from a solved position that keeps away from where it has
        // been, then the proven shortest way back.
        Key at = goals[random() % goals.size()];
        std::set<Key> visited{at};
        for (int run = 0; run < request.scramble; ++run) {
            std::vector<Key> next, fresh;
            // Unvisited neighbours are preferred; when there are none, the walk steps back onto a
            // visited one rather than stopping.
            space.ForEachSuccessor(at, [&](Key k) {
                next.push_back(k);
                if (!visited.count(k)) fresh.push_back(k);
            });
            if (next.empty()) break;
            at = fresh.empty() ? next[random() % next.size()] : fresh[random() % fresh.size()];
            visited.insert(at);
        }
        SearchLimits limits;
        limits.maxStates = request.maxStates;
        limits.threads = request.threads;
        // This `solved` hides the puzzle of the same name inside this block; the code after the
        // branches uses the puzzle again.
        const SolveResult solved = SolveShortest(space, at, limits);
        out->states = solved.stats.states;
        if (solved.status != SolveStatus::kSolved) {
            return *error = solved.status == SolveStatus::kTooLarge ? "too many positions"
                                                                    : "the walk left the goal's component",
                   false;
        }
        if (solved.moves == 0) return *error = "the walk came back to a solved position", false;
        // The proof overshoots the limit by at most a layer; such levels take too long to verify.
        if (solved.stats.states > request.maxStates) return *error = "too many positions", false;
        start = at;
        path = solved.path;
    } else {
        // A negative depth asks for the farthest layer, so the exploration gets a bound of 1000
        // and ending earlier is no error. A depth of 0 or more has to be reached exactly.
        const int maxDepth = request.depth < 0 ? 1000 : request.depth;
        Exploration explored = Explore(space, goals, maxDepth, request.maxStates, true, request.threads);
        out->states = explored.stats.states;
        if (!explored.complete) return *error = "too many positions", false;
        if (explored.depth < maxDepth && request.depth >= 0) {
            return *error = "the wanted distance is not reached", false;
        }
        if (explored.depth == 0) return *error = "no position away from the goal", false;
        // The start: of a sample of the farthest layer, the one with most pieces
        // away from their solved place.
        const Layer& last = explored.layers.back();
        int bestScore = -1;
        const size_t samples = std::min<size_t>(last.size(), 4000);
        for (size_t i = 0; i < samples; ++i) {
            // Layers hold scrambled keys, while Decode and PathDown get plain ones. A layer of up
            // to 4000 keys is looked at in full, a larger one by random draws that may repeat.
            const Key k = Unscramble(last[last.size() == samples ? i : random() % last.size()]);
            // The random part stays below 1000 and so only breaks ties: 5 displaced pieces score
            // 5000 to 5999, 6 score at least 6000.
            const int score = Displacement(space.Decode(k), request.solved) * 1000 + static_cast<int>(random() % 1000);
            if (score > bestScore) bestScore = score, start = k;
        }
        path = PathDown(space, explored.layers, start, explored.depth);
    }
    // The path includes both its ends, so it has one key more than moves.
    const int optimum = static_cast<int>(path.size()) - 1;

    // Number the pieces in reading order of their first cells at the start.
    Puzzle begin = solved;
    begin.pieces = space.Decode(start);
    std::sort(begin.pieces.begin(), begin.pieces.end(), [](const Piece& a, const Piece& b) {
        return __builtin_ctzll(Placement(a.type, a.anchor)) < __builtin_ctzll(Placement(b.type, b.anchor));
    });
    int id = 1;
    for (Piece& p : begin.pieces) p.id = id++;
    // Obstacle ids follow the piece ids, lowest cell first, which is the order AssembleLevel
    // assigns them in: 9 pieces and 2 obstacles give ids 10 and 11.
    for (Bits m = begin.obstacles; m; m &= m - 1) begin.obstacleIds.push_back(id++);
    // A working copy for StepsFromPath, because `begin` must still describe the start when the
    // level is assembled.
    std::vector<Piece> moving = begin.pieces;
    std::vector<SolutionStep> steps;
    if (!StepsFromPath(space, begin, path, &moving, &steps, error)) return false;
    out->optimum = optimum;
    return AssembleLevel(begin, steps, optimum, &out->level, error);
}

}  // namespace levels

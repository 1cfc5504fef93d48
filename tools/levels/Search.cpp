/*
 * Finds shortest solutions and maps distances by growing breadth-first layers of positions with
 * ExpandLayer. SolveShortest grows from the start, and also from the goals when GoalKeys could
 * list them all, until the two sides meet, one side runs dry or too many positions are stored. No
 * parent links are kept: Descend rebuilds the path afterwards by looking for a neighbour in each
 * earlier layer. Layers hold scrambled keys in rising order, while paths and the arguments of
 * Contains are plain keys, so each crossing between the two needs Scramble.
 */
#include "tools/levels/Search.h"

#include <algorithm>
#include <chrono>

namespace levels {
namespace {

std::size_t Bytes(const std::vector<Layer>& layers)
{
    std::size_t total = 0;
    for (const Layer& l : layers) total += Bytes(l);
    return total;
}

double SecondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// A successor of the plain `key` found in `layer` (which must hold one).
Key NeighbourIn(const StateSpace& space, Key key, const Layer& layer)
{
    // ForEachSuccessor cannot be stopped early, so `done` keeps the first hit and skips the
    // look-ups for the rest. Without a hit the key itself comes back.
    Key found = key;
    bool done = false;
    space.ForEachSuccessor(key, [&](Key next) {
        if (!done && Contains(layer, next)) {
            found = next;
            done = true;
        }
    });
    return found;
}

// The positions from a neighbour of `from` in layers[top] down to layers[0].
std::vector<Key> Descend(const StateSpace& space, const std::vector<Layer>& layers, Key from, int top)
{
    std::vector<Key> path;
    // Moves can be undone, so a position first reached at distance d + 1 has a neighbour in
    // layers[d]. A top of -1 gives an empty path.
    for (int d = top; d >= 0; --d) {
        from = NeighbourIn(space, from, layers[d]);
        path.push_back(from);
    }
    return path;
}

}  // namespace

bool Contains(const Layer& layer, Key key)
{
    return std::binary_search(layer.begin(), layer.end(), Scramble(key));
}

SolveResult SolveShortest(const StateSpace& space, Key start, const SearchLimits& limits)
{
    const auto clock = std::chrono::steady_clock::now();
    SolveResult result;
    bool complete = false;
    const std::vector<Key> plainGoals = space.GoalKeys(limits.maxGoals, &complete);
    std::vector<Layer> fromStart{Layer{Scramble(start)}};
    std::vector<Layer> fromGoals;
    if (complete) {
        Layer goals(plainGoals.begin(), plainGoals.end());
        // Scrambling does not preserve order, so the sorted plain goals must be sorted again
        // before Contains can search them.
        for (Key& g : goals) g = Scramble(g);
        std::sort(goals.begin(), goals.end());
        fromGoals.push_back(std::move(goals));
    }
    SearchStats& stats = result.stats;
    stats.goals = complete ? fromGoals[0].size() : 0;
    stats.states = 1 + stats.goals;

    auto finish = [&](SolveStatus status) {
        result.status = status;
        stats.startLayers = static_cast<int>(fromStart.size()) - 1;
        stats.goalLayers = fromGoals.empty() ? 0 : static_cast<int>(fromGoals.size()) - 1;
        stats.storedBytes = Bytes(fromStart) + Bytes(fromGoals);
        stats.peakBytes = std::max(stats.peakBytes, stats.storedBytes);
        stats.seconds = SecondsSince(clock);
        return result;
    };
    // The path through `meet`, which lies `startDepth` runs from the start
    // and `goalDepth` from a goal; the layers below it are all kept.
    auto solved = [&](Key meet, int startDepth, int goalDepth) {
        // Descend lists the positions nearest `meet` first, hence the reversal on the start's
        // side. With startDepth 3 and goalDepth 2 the path gets 3 + 1 + 2 = 6 positions, which is
        // 5 moves.
        const std::vector<Key> down = Descend(space, fromStart, meet, startDepth - 1);
        result.path.assign(down.rbegin(), down.rend());
        result.path.push_back(meet);
        if (complete) {
            const std::vector<Key> up = Descend(space, fromGoals, meet, goalDepth - 1);
            result.path.insert(result.path.end(), up.begin(), up.end());
        }
        result.moves = static_cast<int>(result.path.size()) - 1;
        return finish(SolveStatus::kSolved);
    };

    if (complete && fromGoals[0].empty()) return finish(SolveStatus::kUnsolvable);
    // With both depths 0 the two descents are empty and the path is just the start, giving 0
    // moves.
    if (complete ? Contains(fromGoals[0], start) : space.IsGoal(start)) return solved(start, 0, 0);
    for (;;) {
        // Both sides keep every layer they reached and none of them share a
        // position, so the first new position found in the other side's last
        // layer closes a shortest way.
        const bool growStart = !complete || fromStart.back().size() <= fromGoals.back().size();
        std::vector<Layer>& side = growStart ? fromStart : fromGoals;
        ExpandOptions options;
        // These pointers refer to elements of the layer vectors, which the push_back below may
        // move, so the options are built anew each round.
        options.previous = side.size() > 1 ? &side[side.size() - 2] : nullptr;
        options.target = complete ? (growStart ? &fromGoals.back() : &fromStart.back()) : nullptr;
        options.stopAtGoal = !complete;
        options.threads = limits.threads;
        options.batchKeys = limits.batchKeys;
        options.heldBytes = Bytes(fromStart) + Bytes(fromGoals);
        Expansion grown = ExpandLayer(space, side.back(), options, &stats);
        if (grown.met) {
            // The new layer is not pushed yet, so its depth is its side's size, while the other
            // side's last layer has depth size - 1. With 3 start layers and 2 goal layers, growing
            // the start meets at depths 3 and 1, a 4-move solution.
            const int startDepth = static_cast<int>(fromStart.size()) - (growStart ? 0 : 1);
            const int goalDepth = complete ? static_cast<int>(fromGoals.size()) - (growStart ? 1 : 0) : 0;
            return solved(grown.meet, startDepth, goalDepth);
        }
        // An empty layer means this side has reached everything it can without meeting a goal or
        // the other side. `met` has to be tested first, because an expansion that stopped early
        // leaves its layer incomplete.
        if (grown.next.empty()) return finish(SolveStatus::kUnsolvable);
        stats.states += grown.next.size();
        side.push_back(std::move(grown.next));
        // The limit is tested after the layer is stored, so the count can pass it by up to one
        // layer.
        if (stats.states > limits.maxStates) return finish(SolveStatus::kTooLarge);
    }
}

std::vector<Key> PathDown(const StateSpace& space, const std::vector<Layer>& layers, Key from, int depth)
{
    std::vector<Key> path{from};
    // `from` itself stands for layers[depth], so the descent begins one layer lower; depth 0
    // returns `from` alone.
    const std::vector<Key> down = Descend(space, layers, from, depth - 1);
    path.insert(path.end(), down.begin(), down.end());
    return path;
}

Exploration Explore(const StateSpace& space, const std::vector<Key>& plain, int maxDepth, std::uint64_t maxStates,
                    bool keepAll, int threads)
{
    const auto clock = std::chrono::steady_clock::now();
    Exploration result;
    Layer sources(plain.begin(), plain.end());
    for (Key& k : sources) k = Scramble(k);
    std::sort(sources.begin(), sources.end());
    // Callers may pass the same position twice; a layer must hold it once.
    sources.erase(std::unique(sources.begin(), sources.end()), sources.end());
    result.stats.states = sources.size();
    result.layers.push_back(std::move(sources));
    result.complete = true;
    while (result.depth < maxDepth) {
        ExpandOptions options;
        options.previous = result.layers.size() > 1 ? &result.layers[result.layers.size() - 2] : nullptr;
        options.threads = threads;
        options.heldBytes = Bytes(result.layers);
        Expansion grown = ExpandLayer(space, result.layers.back(), options, &result.stats);
        // Running out of positions leaves `complete` true, as does reaching maxDepth; only the
        // state limit clears it.
        if (grown.next.empty()) break;
        result.stats.states += grown.next.size();
        result.layers.push_back(std::move(grown.next));
        ++result.depth;
        // The next expansion needs just the last layer and the one before it. After a drop, an
        // index into `layers` is no longer a distance, so PathDown needs keepAll. `states` still
        // counts the dropped layers.
        if (!keepAll && result.layers.size() > 2) result.layers.erase(result.layers.begin());
        if (result.stats.states > maxStates) {
            result.complete = false;
            break;
        }
    }
    result.stats.storedBytes = Bytes(result.layers);
    result.stats.peakBytes = std::max(result.stats.peakBytes, result.stats.storedBytes);
    result.stats.seconds = SecondsSince(clock);
    return result;
}

}  // namespace levels

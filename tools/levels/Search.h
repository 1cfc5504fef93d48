#pragma once
// Breadth-first searches over a level's positions.
//
// Every move can be undone by the reverse run, so the move graph is
// undirected and a new layer only has to be checked against the layer it was
// expanded from and the one before that. Layers are kept as sorted arrays of
// keys: 16 bytes per stored position. While a layer grows, its new positions
// are gathered in small tables kept in key order, one per range of keys, so
// the finished layer comes out sorted without a sort (see Layer.h).
//
// The shortest solution comes from a search that grows from the start and
// from every goal position at once, always on the side with the smaller
// frontier, and stops at the first position the two share.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "tools/levels/Layer.h"
#include "tools/levels/StateSpace.h"

namespace levels {

// The searches use both cores of the machine they were written for.
constexpr int kDefaultThreads = 2;
// Successors a layer's expansion generates between two rounds of look-ups.
// Big batches visit each table with many keys at once; their buffers cost
// memory (16 bytes a key, twice).
constexpr std::size_t kDefaultBatchKeys = std::size_t{1} << 22;

struct SearchStats {
    std::uint64_t states = 0;   // positions stored over all layers kept
    std::uint64_t lookups = 0;  // successors generated and looked up
    double seconds = 0;
    std::size_t peakBytes = 0;    // the most the search held in layers, tables and buffers
    std::size_t storedBytes = 0;  // what its layers hold at the end
    int startLayers = 0;          // depth reached from the start
    int goalLayers = 0;           // depth reached from the goals
    std::size_t goals = 0;        // goal positions the search started from
};

struct SearchLimits {
    std::uint64_t maxStates = 250000000;  // give up past this many stored positions
    std::size_t maxGoals = 4000000;       // more goals than this: search from the start only
    int threads = kDefaultThreads;
    std::size_t batchKeys = kDefaultBatchKeys;
};

enum class SolveStatus { kSolved, kUnsolvable, kTooLarge };

struct SolveResult {
    SolveStatus status = SolveStatus::kUnsolvable;
    int moves = -1;
    std::vector<Key> path;  // start ... goal, one position per move
    SearchStats stats;
};

SolveResult SolveShortest(const StateSpace& space, Key start, const SearchLimits& limits = {});

// Layers of distance from `sources` (plain positions) until `maxDepth`, exhaustion or more than
// `maxStates` stored positions (then `complete` is false). Keeps every layer
// when `keepAll`, otherwise only the last two.
struct Exploration {
    std::vector<Layer> layers;
    int depth = 0;  // distance of the last layer
    bool complete = false;
    SearchStats stats;
};

Exploration Explore(const StateSpace& space, const std::vector<Key>& sources, int maxDepth, std::uint64_t maxStates,
                    bool keepAll, int threads = kDefaultThreads);

// One layer further from `current`: its successors that are neither in it
// nor in `previous`. With a `target` layer, or with `stopAtGoal`, the
// expansion stops early at a new position that lies in the target or is
// solved, and reports it; the layer it leaves is then incomplete.
struct ExpandOptions {
    const Layer* previous = nullptr;
    const Layer* target = nullptr;
    bool stopAtGoal = false;
    int threads = 1;
    std::size_t batchKeys = kDefaultBatchKeys;
    std::size_t heldBytes = 0;  // what the caller holds besides, for the peak
};

struct Expansion {
    Layer next;        // sorted, without repeats
    bool met = false;  // a position of the target, or a goal, was reached
    Key meet = 0;      // the smallest such position of the batch it was found in (plain)
};

Expansion ExpandLayer(const StateSpace& space, const Layer& current, const ExpandOptions& options, SearchStats* stats);

// Whether the layer holds the (plain) position.
bool Contains(const Layer& layer, Key key);

// From `from`, which lies in layers[depth], down to a position of layers[0]:
// one position per layer.
std::vector<Key> PathDown(const StateSpace& space, const std::vector<Layer>& layers, Key from, int depth);

}  // namespace levels

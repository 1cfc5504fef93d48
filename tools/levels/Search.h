#pragma once
// Breadth-first searches over a level's positions.
//
// Every move can be undone by the reverse run, so the move graph is
// undirected and a new layer only has to be checked against the layer it was
// expanded from and the one before that. Layers are kept as sorted arrays of
// keys: 16 bytes per stored position, no hash table. Successors are
// collected in chunks, sorted, cleared of known positions and merged.
//
// The shortest solution comes from a search that grows from the start and
// from every goal position at once, always on the side with the smaller
// frontier, and stops when the two meet.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "tools/levels/StateSpace.h"

namespace levels {

// Resizing leaves new keys unset: every buffer is written before it is read,
// and zeroing hundreds of megabytes first costs as much as the sort.
template <class T>
struct UninitialisedAllocator : std::allocator<T> {
  template <class U>
  struct rebind {
    using other = UninitialisedAllocator<U>;
  };
  UninitialisedAllocator() = default;
  template <class U>
  UninitialisedAllocator(const UninitialisedAllocator<U>&) {}
  template <class U>
  void construct(U* p) {
    ::new (static_cast<void*>(p)) U;
  }
  template <class U, class... Args>
  void construct(U* p, Args&&... args) {
    ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
  }
};

using Layer = std::vector<Key, UninitialisedAllocator<Key>>;

struct SearchStats {
  std::uint64_t states = 0;   // positions stored over all layers
  std::uint64_t lookups = 0;  // successors generated and looked up
  double seconds = 0;
  std::size_t peakBytes = 0;    // the most the search held in layers and buffers
  std::size_t storedBytes = 0;  // what its layers hold at the end
  int startLayers = 0;        // depth reached from the start
  int goalLayers = 0;         // depth reached from the goals
  std::size_t goals = 0;      // goal positions the search started from
};

struct SearchLimits {
  std::uint64_t maxStates = 250000000;  // give up past this many stored positions
  std::size_t maxGoals = 4000000;       // more goals than this: search from the start only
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

Exploration Explore(const StateSpace& space, const std::vector<Key>& sources, int maxDepth,
                    std::uint64_t maxStates, bool keepAll);

// One layer further: the successors of `current` that are neither in it nor
// in `previous` (which may be null), sorted and without repeats. Layers hold
// scrambled positions.
Layer ExpandLayer(const StateSpace& space, const Layer& current, const Layer* previous,
                  SearchStats* stats);

// Layers hold positions scrambled by a fixed invertible mixing, so that
// their top bits spread evenly for the bucket sort; these two convert.
Key Scramble(Key key);
Key Unscramble(Key scrambled);

// Whether the layer holds the (plain) position.
bool Contains(const Layer& layer, Key key);

// From `from`, which lies in layers[depth], down to a position of layers[0]:
// one position per layer.
std::vector<Key> PathDown(const StateSpace& space, const std::vector<Layer>& layers, Key from,
                          int depth);

}  // namespace levels

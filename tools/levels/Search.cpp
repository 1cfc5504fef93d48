#include "tools/levels/Search.h"

#include <algorithm>
#include <chrono>

namespace levels {
namespace {

constexpr std::size_t kChunk = std::size_t{1} << 23;  // successors sorted at a time

constexpr Key kMixLow = 0x9E3779B97F4A7C15ull;
constexpr Key kMix = (static_cast<Key>(0xD6E8FEB86659FD93ull) << 64) | (kMixLow | 1);

// The inverse of kMix modulo 2^128, by Newton's iteration.
Key InverseMix() {
  Key inverse = kMix;
  for (int i = 0; i < 7; ++i) inverse *= 2 - kMix * inverse;
  return inverse;
}

const Key kUnmix = InverseMix();

// Sorts keys[0, n) and removes repeats; returns the new count. Scrambled
// keys are spread evenly, so three stable passes over their top 24 bits leave
// only the rare keys that share those bits out of order, and an insertion
// pass finishes the job.
std::size_t SortUnique(Key* keys, std::size_t n, Key* scratch) {
  if (n < 2048) {
    std::sort(keys, keys + n);
    return static_cast<std::size_t>(std::unique(keys, keys + n) - keys);
  }
  constexpr int kPasses = 3;
  std::uint32_t counts[kPasses][257] = {};
  for (std::size_t i = 0; i < n; ++i) {
    const std::uint32_t top = static_cast<std::uint32_t>(keys[i] >> 104);
    ++counts[0][(top & 0xFF) + 1];
    ++counts[1][((top >> 8) & 0xFF) + 1];
    ++counts[2][(top >> 16) + 1];
  }
  Key* from = keys;
  Key* to = scratch;
  for (int pass = 0; pass < kPasses; ++pass) {
    std::uint32_t* start = counts[pass];
    for (int b = 1; b <= 256; ++b) start[b] += start[b - 1];
    const int shift = 104 + 8 * pass;
    for (std::size_t i = 0; i < n; ++i) {
      to[start[static_cast<std::uint32_t>(from[i] >> shift) & 0xFF]++] = from[i];
    }
    std::swap(from, to);
  }
  // After an odd number of passes the keys lie in scratch.
  for (std::size_t i = 1; i < n; ++i) {
    const Key v = from[i];
    std::size_t j = i;
    while (j > 0 && from[j - 1] > v) {
      from[j] = from[j - 1];
      --j;
    }
    from[j] = v;
  }
  std::size_t kept = 0;
  for (std::size_t i = 0; i < n; ++i) {
    if (kept == 0 || keys[kept - 1] != from[i]) keys[kept++] = from[i];
  }
  return kept;
}

// Removes from the sorted `keys` those found in the sorted `known`, in one
// pass over both.
void RemoveKnown(Layer& keys, const Layer& known) {
  const Key* k = known.data();
  const Key* kEnd = k + known.size();
  std::size_t kept = 0;
  for (std::size_t i = 0; i < keys.size(); ++i) {
    const Key v = keys[i];
    while (k < kEnd && *k < v) ++k;
    if (k < kEnd && *k == v) continue;
    keys[kept++] = v;
  }
  keys.resize(kept);
}

Layer MergeUnique(const Layer& a, const Layer& b) {
  Layer out(a.size() + b.size());
  const Key *x = a.data(), *xEnd = x + a.size(), *y = b.data(), *yEnd = y + b.size();
  Key* o = out.data();
  while (x < xEnd && y < yEnd) {
    const Key u = *x, v = *y;
    *o++ = u < v ? u : v;
    x += u <= v;
    y += v <= u;
  }
  o = std::copy(x, xEnd, o);
  o = std::copy(y, yEnd, o);
  out.resize(static_cast<std::size_t>(o - out.data()));
  return out;
}

std::size_t Bytes(const Layer& layer) { return layer.capacity() * sizeof(Key); }

std::size_t Bytes(const std::vector<Layer>& layers) {
  std::size_t total = 0;
  for (const Layer& l : layers) total += Bytes(l);
  return total;
}

double SecondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The memory a search already holds outside the layer being built.
thread_local std::size_t tHeldBytes = 0;

// A successor of the plain `key` found in `layer` (which must hold one).
Key NeighbourIn(const StateSpace& space, Key key, const Layer& layer) {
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

}  // namespace

Key Scramble(Key key) { return key * kMix; }
Key Unscramble(Key scrambled) { return scrambled * kUnmix; }

bool Contains(const Layer& layer, Key key) {
  return std::binary_search(layer.begin(), layer.end(), Scramble(key));
}

Layer ExpandLayer(const StateSpace& space, const Layer& current, const Layer* previous,
                  SearchStats* stats) {
  std::vector<Layer> runs;  // sorted, sizes falling from front to back
  // Kept between layers: allocating them anew costs more than using them.
  // One position has fewer than kMaxPieces * kCells successors.
  // Small layers get small buffers.
  static thread_local Layer buffer, scratch;
  const std::size_t chunk = std::min(kChunk, std::max<std::size_t>(4096, current.size() * 16));
  if (buffer.size() < chunk + kMaxPieces * kCells) {
    buffer.resize(chunk + kMaxPieces * kCells);
    scratch.resize(buffer.size());
  }
  std::size_t runBytes = 0;
  std::size_t count = 0;
  auto flush = [&]() {
    Layer run(buffer.begin(), buffer.begin() + SortUnique(buffer.data(), count, scratch.data()));
    count = 0;
    stats->peakBytes = std::max(stats->peakBytes, tHeldBytes + runBytes + Bytes(run) +
                                                      Bytes(buffer) + Bytes(scratch));
    runBytes += Bytes(run);
    runs.push_back(std::move(run));
    // Merge like a binary counter, so every key is merged O(log n) times.
    while (runs.size() > 1 && runs[runs.size() - 2].size() <= 2 * runs.back().size()) {
      Layer merged = MergeUnique(runs[runs.size() - 2], runs.back());
      runBytes += Bytes(merged);
      stats->peakBytes = std::max(stats->peakBytes, tHeldBytes + runBytes + Bytes(buffer) +
                                                        Bytes(scratch));
      runBytes -= Bytes(runs.back()) + Bytes(runs[runs.size() - 2]);
      runs.pop_back();
      runs.back() = std::move(merged);
    }
  };
  std::uint64_t lookups = 0;
  Key* out = buffer.data();
  for (const Key& key : current) {
    space.ForEachSuccessor(Unscramble(key), [&](Key next) { out[count++] = Scramble(next); });
    if (count >= chunk) {
      lookups += count;
      flush();
    }
  }
  lookups += count;
  if (count > 0 || runs.empty()) flush();
  while (runs.size() > 1) {
    Layer merged = MergeUnique(runs[runs.size() - 2], runs.back());
    runs.pop_back();
    runs.back() = std::move(merged);
  }
  stats->lookups += lookups;
  Layer next = std::move(runs.back());
  RemoveKnown(next, current);
  if (previous) RemoveKnown(next, *previous);
  next.shrink_to_fit();
  return next;
}

SolveResult SolveShortest(const StateSpace& space, Key start, const SearchLimits& limits) {
  const auto clock = std::chrono::steady_clock::now();
  SolveResult result;
  bool complete = false;
  const std::vector<Key> plainGoals = space.GoalKeys(limits.maxGoals, &complete);
  Layer goals(plainGoals.begin(), plainGoals.end());
  for (Key& g : goals) g = Scramble(g);
  std::sort(goals.begin(), goals.end());
  std::vector<Layer> fromStart{Layer{Scramble(start)}};
  std::vector<Layer> fromGoals;
  if (complete) fromGoals.push_back(std::move(goals));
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

  // The position where both searches meet, and its depth on each side.
  Key meet = 0;
  bool met = false;
  if (complete) {
    if (fromGoals[0].empty()) return finish(SolveStatus::kUnsolvable);
    met = Contains(fromGoals[0], start);
    meet = start;
  } else {
    met = space.IsGoal(start);
    meet = start;
  }
  while (!met) {
    const bool growStart = !complete || fromStart.back().size() <= fromGoals.back().size();
    std::vector<Layer>& side = growStart ? fromStart : fromGoals;
    tHeldBytes = Bytes(fromStart) + Bytes(fromGoals);
    const Layer* previous = side.size() > 1 ? &side[side.size() - 2] : nullptr;
    Layer next = ExpandLayer(space, side.back(), previous, &stats);
    if (next.empty()) return finish(SolveStatus::kUnsolvable);
    stats.states += next.size();
    side.push_back(std::move(next));
    if (complete) {
      const Layer& mine = side.back();
      const Layer& other = growStart ? fromGoals.back() : fromStart.back();
      auto a = mine.begin();
      auto b = other.begin();
      while (a != mine.end() && b != other.end()) {
        if (*a < *b) {
          ++a;
        } else if (*b < *a) {
          ++b;
        } else {
          meet = Unscramble(*a);
          met = true;
          break;
        }
      }
    } else {
      for (const Key& k : side.back()) {
        if (space.IsGoal(Unscramble(k))) {
          meet = Unscramble(k);
          met = true;
          break;
        }
      }
    }
    if (!met && stats.states > limits.maxStates) return finish(SolveStatus::kTooLarge);
  }

  // Walk back from the meeting point to the start, and on to a goal.
  std::vector<Key> back{meet};
  for (int d = static_cast<int>(fromStart.size()) - 1; d > 0; --d) {
    back.push_back(NeighbourIn(space, back.back(), fromStart[d - 1]));
  }
  result.path.assign(back.rbegin(), back.rend());
  if (complete) {
    for (int d = static_cast<int>(fromGoals.size()) - 1; d > 0; --d) {
      result.path.push_back(NeighbourIn(space, result.path.back(), fromGoals[d - 1]));
    }
  }
  result.moves = static_cast<int>(result.path.size()) - 1;
  return finish(SolveStatus::kSolved);
}

std::vector<Key> PathDown(const StateSpace& space, const std::vector<Layer>& layers, Key from,
                          int depth) {
  std::vector<Key> path{from};
  for (int d = depth; d > 0; --d) path.push_back(NeighbourIn(space, path.back(), layers[d - 1]));
  return path;
}

Exploration Explore(const StateSpace& space, const std::vector<Key>& plain, int maxDepth,
                    std::uint64_t maxStates, bool keepAll) {
  const auto clock = std::chrono::steady_clock::now();
  Exploration result;
  Layer sources(plain.begin(), plain.end());
  for (Key& k : sources) k = Scramble(k);
  std::sort(sources.begin(), sources.end());
  sources.erase(std::unique(sources.begin(), sources.end()), sources.end());
  result.stats.states = sources.size();
  result.layers.push_back(std::move(sources));
  result.complete = true;
  while (result.depth < maxDepth) {
    tHeldBytes = Bytes(result.layers);
    const Layer* previous =
        result.layers.size() > 1 ? &result.layers[result.layers.size() - 2] : nullptr;
    Layer next = ExpandLayer(space, result.layers.back(), previous, &result.stats);
    if (next.empty()) break;
    result.stats.states += next.size();
    result.layers.push_back(std::move(next));
    ++result.depth;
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

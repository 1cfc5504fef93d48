/*
 * Tests three helpers for sorted layers of 128-bit keys: a set that tells new keys from known
 * ones, a membership index, and a split by leading bits. Random keys come from fixed seeds, and a
 * std::set is the model that answers are compared with. The key set is driven in one order: Reset
 * with the known ranges, Insert, then TakeNew with the same ranges, which lists the new keys and
 * empties it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>

#include "tools/levels/Layer.h"

namespace levels {
namespace {

Key RandomKey(std::mt19937_64& random)
{
    // The cast must come before the shift, as a 64-bit value cannot be shifted by 64. The last
    // shift clears the top bit, so results lie below 2^127.
    return (static_cast<Key>(random()) << 64 | random()) >> 1;  // never kNoKey
}

Layer Sorted(std::set<Key> keys)
{
    return Layer(keys.begin(), keys.end());
}

TEST(OrderedKeySet, TellsNewKeysFromKnownOnesAndListsOnlyTheNewInOrder)
{
    std::mt19937_64 random(3);
    std::set<Key> a, b, fresh;
    while (a.size() < 300) a.insert(RandomKey(random));
    // Keys of a are skipped to keep the known ranges disjoint; the sum in the Count check relies
    // on it.
    while (b.size() < 200) {
        const Key k = RandomKey(random);
        if (!a.count(k)) b.insert(k);
    }
    const Layer known1 = Sorted(a), known2 = Sorted(b);
    OrderedKeySet set;
    // Sized for far fewer keys than it gets, so it has to grow.
    set.Reset(0, known1.data(), known1.data() + known1.size(), known2.data(), known2.data() + known2.size(), 10);
    for (int i = 0; i < 5000; ++i) {
        const Key k = i % 3 == 0 ? known1[random() % known1.size()] : RandomKey(random);
        // Asked before Insert and before fresh grows, so a key drawn twice counts as new only
        // once.
        const bool isNew = !a.count(k) && !b.count(k) && !fresh.count(k);
        EXPECT_EQ(set.Insert(k), isNew);
        if (isNew) fresh.insert(k);
        if (i % 7 == 0 && !fresh.empty()) {
            EXPECT_FALSE(set.Insert(*fresh.begin()));
        }
    }
    EXPECT_EQ(set.Count(), a.size() + b.size() + fresh.size());
    Layer out(fresh.size() + 1);
    Key* end = set.TakeNew(out.data(), known1.data(), known1.data() + known1.size(), known2.data(),
                           known2.data() + known2.size());
    ASSERT_EQ(static_cast<size_t>(end - out.data()), fresh.size());
    EXPECT_TRUE(std::equal(fresh.begin(), fresh.end(), out.begin()));
    EXPECT_EQ(set.Count(), 0u);
}

TEST(OrderedKeySet, KeysCrowdedAtTheTopOfTheirRangeStillFit)
{
    // Every key's home is the last slot: the table has to lay itself out
    // again, larger, as it is filled and as it grows.
    const Key top = static_cast<Key>(~0ull) << 64;
    std::vector<Key> keys;
    for (int i = 0; i < 400; ++i) keys.push_back(top | static_cast<Key>(1000 - i));
    const Layer known(keys.end() - 50, keys.end());  // the 50 smallest, sorted
    Layer sorted(known);
    // The low bits of known run from 650 down to 601; Reset gets them in rising order.
    std::sort(sorted.begin(), sorted.end());
    OrderedKeySet set;
    set.Reset(0, sorted.data(), sorted.data() + sorted.size(), nullptr, nullptr, 0);
    for (const Key k : keys) set.Insert(k);
    EXPECT_EQ(set.Count(), keys.size());
    Layer out(keys.size());
    Key* end = set.TakeNew(out.data(), sorted.data(), sorted.data() + sorted.size(), nullptr, nullptr);
    // 400 keys less the 50 known leave 350; the smallest of them was made at i = 349, with low
    // bits 651.
    ASSERT_EQ(end - out.data(), 350);
    EXPECT_TRUE(std::is_sorted(out.data(), end));
    EXPECT_EQ(out[0], top | static_cast<Key>(1000 - 349));
}

TEST(LayerIndex, FindsExactlyTheLayersKeys)
{
    std::mt19937_64 random(8);
    for (size_t size : {0, 1, 2, 3, 1000}) {
        std::set<Key> keys;
        while (keys.size() < size) keys.insert(RandomKey(random));
        const Layer layer = Sorted(keys);
        const LayerIndex index(layer);
        for (const Key k : layer) EXPECT_TRUE(index.Contains(k)) << size;
        for (int i = 0; i < 1000; ++i) {
            const Key k = RandomKey(random);
            EXPECT_EQ(index.Contains(k), keys.count(k) == 1) << size;
        }
        // Neighbours of present keys are the likeliest to be misjudged.
        for (const Key k : layer) {
            // Checked against the model, not against false, since a neighbour may itself be a key.
            EXPECT_EQ(index.Contains(k + 1), keys.count(k + 1) == 1);
            EXPECT_EQ(index.Contains(k - 1), keys.count(k - 1) == 1);
        }
    }
}

TEST(PartitionStarts, SplitsASortedLayerByItsTopBits)
{
    const Key high = static_cast<Key>(1) << 127;  // top bit set
    const Layer layer{1, 2, high >> 1, high, high + 5};
    // Part p runs from entry p up to entry p + 1, so n bits give 2^n + 1 entries and the last is
    // the layer's size.
    EXPECT_EQ(PartitionStarts(layer, 0), (std::vector<size_t>{0, 5}));
    EXPECT_EQ(PartitionStarts(layer, 1), (std::vector<size_t>{0, 3, 5}));
    // Top two bits 00, 01, 10, 11: 2, 1, 2 and no key.
    EXPECT_EQ(PartitionStarts(layer, 2), (std::vector<size_t>{0, 2, 3, 5, 5}));
    EXPECT_EQ(PartitionStarts(Layer{}, 1), (std::vector<size_t>{0, 0, 0}));
}

}  // namespace
}  // namespace levels

/*
 * Finds keys in sorted layers and collects new ones in sorted order. PartitionStarts and
 * LayerIndex scan a layer once and note where each value of the top bits begins. OrderedKeySet is
 * filled from two sorted ranges by Reset, grows through Insert, and hands back just the added keys
 * in TakeNew, which also releases its memory, so Reset has to come before the next use.
 */
#include "tools/levels/Layer.h"

#include <algorithm>

namespace levels {
namespace {

// Share of home slots that may be filled before the table doubles; kStartLoad is the share planned
// for at Reset. For 900 keys that means 1200 home slots and a limit of 1080.
constexpr double kMaxLoad = 0.9;
constexpr double kStartLoad = 0.75;

// Room after the last home slot for runs pushed past it.
std::size_t PaddedSize(std::size_t capacity)
{
    return capacity + 16 + capacity / 32;
}

}  // namespace

std::size_t Bytes(const Layer& layer)
{
    return layer.capacity() * sizeof(Key);
}

// Values without keys get the start of the next one, so their range is empty: top bits 0, 2, 2
// with `bits` 2 give 0, 1, 1, 3, 3.
std::vector<std::size_t> PartitionStarts(const Layer& layer, int bits)
{
    const std::size_t values = std::size_t{1} << bits;
    std::vector<std::size_t> start(values + 1);
    std::size_t filled = 0;
    for (std::size_t i = 0; i < layer.size(); ++i) {
        const std::uint64_t b = TopBits(layer[i], bits);
        while (filled <= b) start[filled++] = i;
    }
    while (filled <= values) start[filled++] = layer.size();
    return start;
}

// Keeps a pointer into the layer, which must outlive the index and not be reallocated. For 1000
// keys the loop stops at 9 bits, or 512 values.
LayerIndex::LayerIndex(const Layer& layer) : mKeys(layer.data())
{
    while (mBits < 32 && (std::size_t{2} << mBits) < layer.size()) ++mBits;
    const std::size_t values = std::size_t{1} << mBits;
    mStart.resize(values + 1);
    std::size_t filled = 0;
    for (std::size_t i = 0; i < layer.size(); ++i) {
        const std::uint64_t b = TopBits(layer[i], mBits);
        while (filled <= b) mStart[filled++] = static_cast<std::uint32_t>(i);
    }
    while (filled <= values) mStart[filled++] = static_cast<std::uint32_t>(layer.size());
}

// The keys of two sorted ranges without common keys, merged, one at a time.
class Merged {
public:
    Merged(const Key* a, const Key* aEnd, const Key* b, const Key* bEnd) : mA(a), mAEnd(aEnd), mB(b), mBEnd(bEnd) {}
    Key operator()()
    {
        const Key x = mA < mAEnd ? *mA : kNoKey;
        const Key y = mB < mBEnd ? *mB : kNoKey;
        if (x < y) {
            ++mA;
            return x;
        }
        // Also reached when both ranges are used up; the pointer then stays put and kNoKey is
        // returned.
        mB += mB < mBEnd;
        return y;
    }

private:
    const Key *mA, *mAEnd, *mB, *mBEnd;
};

void OrderedKeySet::Reset(int partitionBits, const Key* a, const Key* aEnd, const Key* b, const Key* bEnd,
                          std::size_t expected)
{
    mBits = partitionBits;
    const std::size_t count = static_cast<std::size_t>((aEnd - a) + (bEnd - b));
    // The minimum of 8 matters for an empty set: from a capacity of 0, doubling would never make
    // room.
    Rebuild(count, Merged(a, aEnd, b, bEnd),
            std::max<std::size_t>(8, static_cast<std::size_t>((count + expected) / kStartLoad)));
}

void OrderedKeySet::Release()
{
    // Swapping with a temporary frees the memory, which clear() would keep.
    decltype(mSlots)().swap(mSlots);
    mCapacity = mCount = mLimit = 0;
}

// The key belongs at slot i: the run from there moves up by one.
bool OrderedKeySet::InsertAt(std::size_t i, Key key)
{
    Key* slots = mSlots.data();
    std::size_t empty = i;
    while (slots[empty] != kNoKey) ++empty;
    // The last slot must stay empty, as it stops the unbounded scans here and in Insert. Growing
    // moves the keys, so slot i is stale and the insertion starts over.
    if (mCount >= mLimit || empty + 1 >= mSlots.size()) {
        Grow();
        return Insert(key);
    }
    for (std::size_t j = empty; j > i; --j) slots[j] = slots[j - 1];
    slots[i] = key;
    ++mCount;
    return true;
}

Key* OrderedKeySet::TakeNew(Key* out, const Key* a, const Key* aEnd, const Key* b, const Key* bEnd)
{
    // Needs the same ranges as Reset: their keys are all in the table, so each range advances in
    // step with the slots.
    for (const Key k : mSlots) {
        if (k == kNoKey) continue;
        if (a < aEnd && *a == k) {
            ++a;
        } else if (b < bEnd && *b == k) {
            ++b;
        } else {
            *out++ = k;
        }
    }
    Release();
    return out;
}

void OrderedKeySet::Grow()
{
    decltype(mSlots) old;
    old.swap(mSlots);
    const Key* at = old.data();
    Rebuild(
        mCount,
        [&at]() {
            while (*at == kNoKey) ++at;
            return *at++;
        },
        mCapacity * 2);
}

// Sorted keys go in at their home slot or just after the previous key,
// which keeps every run sorted and unbroken from each key's home.
template <class Next>
void OrderedKeySet::Rebuild(std::size_t count, Next next, std::size_t capacity)
{
    // `next` can be read only once, so a failed attempt saves the keys already placed, the current
    // one and the rest before retrying with twice the capacity.
    Layer kept;  // the keys, once a table turned out too crowded at its end to take them all
    for (;;) {
        mSlots.assign(PaddedSize(capacity), kNoKey);
        std::size_t slot = 0, placed = 0;
        for (; placed < count; ++placed) {
            const Key k = kept.empty() ? next() : kept[placed];
            slot = std::max(slot, Home(k, capacity));
            if (slot + 1 >= mSlots.size()) {
                if (kept.empty()) {
                    kept.resize(count);
                    std::size_t i = 0;
                    for (const Key s : mSlots) {
                        if (s != kNoKey) kept[i++] = s;
                    }
                    kept[i++] = k;
                    while (i < count) kept[i++] = next();
                }
                break;
            }
            mSlots[slot++] = k;
        }
        if (placed == count) break;
        capacity *= 2;
    }
    mCapacity = capacity;
    mCount = count;
    mLimit = static_cast<std::size_t>(capacity * kMaxLoad);
}

}  // namespace levels

#pragma once
// Layers of scrambled positions and the two sets the searches look them up in.
//
// Positions are stored scrambled by a fixed invertible mixing (Search.h), so
// their top bits spread evenly: a key's top bits say roughly where it lies in
// a sorted layer, and where it belongs in a table kept in key order.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "tools/levels/StateSpace.h"

namespace levels {

// Resizing leaves new keys unset: every buffer is written before it is read,
// and zeroing hundreds of megabytes first costs as much as filling them.
template <class T>
struct UninitialisedAllocator : std::allocator<T> {
    template <class U>
    struct rebind {
        using other = UninitialisedAllocator<U>;
    };
    UninitialisedAllocator() = default;
    template <class U>
    UninitialisedAllocator(const UninitialisedAllocator<U>&)
    {}
    template <class U>
    void construct(U* p)
    {
        ::new (static_cast<void*>(p)) U;
    }
    template <class U, class... Args>
    void construct(U* p, Args&&... args)
    {
        ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
    }
};

// Scrambled positions in rising order, without repeats.
using Layer = std::vector<Key, UninitialisedAllocator<Key>>;

// No position scrambles to this: its plain form has bits set above the 126
// that 21 pieces use.
constexpr Key kNoKey = ~static_cast<Key>(0);
static_assert(kNoKey * kUnmix >> 126 != 0, "no position scrambles to kNoKey");

inline std::uint64_t Top64(Key key)
{
    return static_cast<std::uint64_t>(key >> 64);
}

// The top `bits` bits of a key (0 when bits is 0).
inline std::uint64_t TopBits(Key key, int bits)
{
    return bits == 0 ? 0 : Top64(key) >> (64 - bits);
}

std::size_t Bytes(const Layer& layer);

// Where each value of the top `bits` bits starts in the sorted layer, and
// its end: 2^bits + 1 positions.
std::vector<std::size_t> PartitionStarts(const Layer& layer, int bits);

// Membership in a sorted layer in constant time: where each value of the
// keys' top bits starts, with about two keys to a value.
class LayerIndex {
public:
    LayerIndex() = default;
    explicit LayerIndex(const Layer& layer);

    bool Contains(Key key) const
    {
        const std::uint64_t b = TopBits(key, mBits);
        const Key* k = mKeys + mStart[b];
        const Key* end = mKeys + mStart[b + 1];
        for (; k < end; ++k) {
            if (*k >= key) return *k == key;
        }
        return false;
    }
    // Look-ups wait for memory: a loop asks for a key's start two rounds
    // ahead, and for its keys one round ahead.
    void PrefetchStart(Key key) const { __builtin_prefetch(&mStart[TopBits(key, mBits)]); }
    void PrefetchKeys(Key key) const { __builtin_prefetch(mKeys + mStart[TopBits(key, mBits)]); }
    std::size_t Bytes() const { return mStart.capacity() * sizeof(std::uint32_t); }

private:
    const Key* mKeys = nullptr;
    std::vector<std::uint32_t> mStart{0, 0};
    int mBits = 0;
};

// A set of the keys that share their top `partitionBits` bits, kept in key
// order: a key's home slot rises with the key and every run of occupied
// slots stays sorted (an ordered hash table with linear probing), so reading
// the slots in turn lists the keys sorted. Looking a key up stops at the
// first larger one.
class OrderedKeySet {
public:
    // Makes the set hold the keys of two sorted ranges without common keys,
    // and room for about `expected` more.
    void Reset(int partitionBits, const Key* a, const Key* aEnd, const Key* b, const Key* bEnd, std::size_t expected);
    // False when the key was there already, as it mostly is.
    bool Insert(Key key)
    {
        const Key* slots = mSlots.data();
        std::size_t i = Home(key, mCapacity);
        while (slots[i] < key) ++i;
        return slots[i] != key && InsertAt(i, key);
    }
    void Prefetch(Key key) const { __builtin_prefetch(mSlots.data() + Home(key, mCapacity)); }
    std::size_t Count() const { return mCount; }
    // Writes, in rising order, the keys that are not in the two ranges it was
    // reset with, and empties the set; returns one past the last written.
    Key* TakeNew(Key* out, const Key* a, const Key* aEnd, const Key* b, const Key* bEnd);
    std::size_t Bytes() const { return mSlots.capacity() * sizeof(Key); }
    void Release();

private:
    std::size_t Home(Key key, std::size_t capacity) const
    {
        const std::uint64_t fraction = Top64(key) << mBits;
        return static_cast<std::size_t>((static_cast<unsigned __int128>(fraction) * capacity) >> 64);
    }
    bool InsertAt(std::size_t i, Key key);
    void Grow();
    // Lays out the keys that `next()` gives in rising order (kNoKey after the
    // last) in a table of `capacity` home slots.
    template <class Next>
    void Rebuild(std::size_t count, Next next, std::size_t capacity);

    std::vector<Key, UninitialisedAllocator<Key>> mSlots;  // the last slot stays empty
    std::size_t mCapacity = 0;
    std::size_t mCount = 0;
    std::size_t mLimit = 0;  // grow past this many keys
    int mBits = 0;
};

}  // namespace levels

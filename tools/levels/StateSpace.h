#pragma once
// Positions of a level as 128-bit keys, and the moves between them.
//
// Pieces of the same shape and colour are interchangeable for the goal, so a
// position only says where each class of pieces lies: every piece owns a
// 6-bit slot holding its corner cell, the slots are grouped by class and the
// corners inside a class are kept in rising order. A move is one run of one
// piece: every corner reachable from where it lies by one-cell slides through
// free cells, found by a flood fill over the corners where the shape fits.
#include <cstdint>
#include <string>
#include <vector>

#include "tools/levels/Catalogue.h"
#include "tools/levels/Puzzle.h"

namespace levels {

using Key = unsigned __int128;

constexpr int kMaxPieces = 21;  // 21 slots of 6 bits fit in 128 bits
constexpr int kSlotBits = 6;
// The most successors one position has, with room for a block written whole.
constexpr std::size_t kMostSuccessors = kMaxPieces * kCells + 4;

// The searches store positions scrambled by a fixed invertible mixing, a
// multiplication by an odd constant modulo 2^128, so that their top bits
// spread evenly; these two convert.
constexpr Key kMix = (static_cast<Key>(0xD6E8FEB86659FD93ull) << 64) | 0x9E3779B97F4A7C15ull;

// The inverse of kMix modulo 2^128, by Newton's iteration.
constexpr Key InverseOf(Key odd)
{
    Key inverse = odd;
    for (int i = 0; i < 7; ++i) inverse *= 2 - odd * inverse;
    return inverse;
}
constexpr Key kUnmix = InverseOf(kMix);
static_assert(kMix * kUnmix == 1, "the mixing is invertible");

inline Key Scramble(Key key)
{
    return key * kMix;
}
inline Key Unscramble(Key scrambled)
{
    return scrambled * kUnmix;
}

class StateSpace {
public:
    // Fails (Valid() false) when the level has more pieces than the key holds.
    explicit StateSpace(const Puzzle& puzzle);

    bool Valid() const { return mValid; }
    int PieceCount() const { return mCount; }
    int UsedBits() const { return mCount * kSlotBits; }
    Bits Obstacles() const { return mObstacles; }
    int SlotType(int slot) const { return mType[slot]; }
    int SlotColour(int slot) const { return mColour[slot]; }

    Key Encode(const std::vector<Piece>& pieces) const;
    // Pieces in slot order, without ids.
    std::vector<Piece> Decode(Key key) const;
    bool IsGoal(Key key) const;

    // Every position that meets the target, sorted; `complete` is false when
    // there were more than `cap` of them.
    std::vector<Key> GoalKeys(size_t cap, bool* complete) const;

    // Calls emit(successor) once for every corner each piece can reach in one
    // run. A successor may be emitted more than once only when two pieces of a
    // class could swap places, which the searches tolerate.
    template <class Emit>
    void ForEachSuccessor(Key key, Emit&& emit) const;

    // The searches' hot loop: writes the scrambled successors of a scrambled
    // position to `out` and returns how many. `out` needs room for
    // kMostSuccessors keys; a few after the last may be overwritten.
    std::size_t WriteScrambledSuccessors(Key scrambled, Key* out) const;

private:
    struct Decoded {
        int anchors[kMaxPieces];
        Bits masks[kMaxPieces];
        Bits occupied;
    };
    void DecodeSlots(Key key, Decoded* d) const;
    std::uint32_t MovableSlots(const Decoded& d) const;
    Bits Reach(const Decoded& d, int slot) const;
    static int SlotValue(Key key, int slot) { return static_cast<int>(key >> (kSlotBits * slot)) & 63; }
    Key MoveInClass(Key key, const int* anchors, int slot, int to) const;
    void EnumerateGoals(std::vector<Piece>& placed, std::vector<bool>& used, Bits occupied, size_t cap,
                        std::vector<Key>* out, bool* complete) const;
    void PlaceRest(std::vector<Piece>& placed, std::vector<bool>& used, Bits occupied, size_t cap,
                   std::vector<Key>* out, bool* complete) const;

    bool mValid = false;
    int mCount = 0;
    Bits mObstacles = 0;
    Bits mTarget[kJewelColours] = {};
    int mType[kMaxPieces] = {};
    int mColour[kMaxPieces] = {};
    int mClassFirst[kMaxPieces] = {};  // first slot of the slot's class
    int mClassEnd[kMaxPieces] = {};    // one past the last slot of the class
    std::uint32_t mShared = 0;         // slots whose class has more than one piece
    // Each slot's shape, looked up once.
    const Bits* mPlacements[kMaxPieces] = {};
    const Bits (*mEnter[kMaxPieces])[4] = {};
    // Scramble(cell << the slot's shift), and for the sentinel cell 63 too.
    Key mCellTerm[kMaxPieces][64] = {};
    Bits mValidAnchors[kMaxPieces] = {};
    int mShapeSize[kMaxPieces] = {};
    int mShapeOffsets[kMaxPieces][6] = {};
};

// The class's corners stay in rising order: the slots between the piece's
// old and new rank shift by one, and the new corner goes in at its rank.
inline Key StateSpace::MoveInClass(Key key, const int* anchors, int slot, int to) const
{
    const int first = mClassFirst[slot], end = mClassEnd[slot];
    int rank = first;
    for (int s = first; s < end; ++s) rank += s != slot && anchors[s] < to;
    const Key value = static_cast<Key>(to) << (kSlotBits * rank);
    if (rank == slot) {
        return (key & ~(static_cast<Key>(63) << (kSlotBits * slot))) | value;
    }
    const int low = rank < slot ? rank : slot, high = rank < slot ? slot : rank;
    const Key span = ((static_cast<Key>(1) << (kSlotBits * (high - low + 1))) - 1) << (kSlotBits * low);
    const Key hole = static_cast<Key>(63) << (kSlotBits * slot);
    const Key moving = key & span & ~hole;
    const Key shifted = rank > slot ? moving >> kSlotBits : moving << kSlotBits;
    return (key & ~span) | (shifted & span) | value;
}

inline void StateSpace::DecodeSlots(Key key, Decoded* d) const
{
    d->occupied = mObstacles;
    for (int slot = 0; slot < mCount; ++slot) {
        d->anchors[slot] = static_cast<int>(key) & 63;
        key >>= kSlotBits;
        d->masks[slot] = mPlacements[slot][d->anchors[slot]];
        d->occupied |= d->masks[slot];
    }
}

// Most pieces of a crowded board cannot slide at all. A piece slides when
// all the cells it would enter on one side are free; this is worked out for
// every piece at once, without a branch that a processor could mispredict.
inline std::uint32_t StateSpace::MovableSlots(const Decoded& d) const
{
    const Bits occupied = d.occupied;
    std::uint32_t movable = 0;
    for (int slot = 0; slot < mCount; ++slot) {
        const Bits* enter = mEnter[slot][d.anchors[slot]];
        const bool stuck = ((enter[kLeft] & occupied) != 0) & ((enter[kRight] & occupied) != 0) &
                           ((enter[kUp] & occupied) != 0) & ((enter[kDown] & occupied) != 0);
        movable |= static_cast<std::uint32_t>(!stuck) << slot;
    }
    return movable;
}

// The corners a movable piece reaches, without the one it is on. Most runs
// are short, so the fill takes two rounds before it first checks for an end.
inline Bits StateSpace::Reach(const Decoded& d, int slot) const
{
    const Bits blocked = d.occupied ^ d.masks[slot];
    Bits hit = 0;
    for (int i = 0; i < mShapeSize[slot]; ++i) hit |= blocked >> mShapeOffsets[slot][i];
    const Bits free = mValidAnchors[slot] & ~hit;
    const Bits here = Bit(d.anchors[slot]);
    Bits reached = GrowWithin(GrowWithin(here, free), free);
    for (;;) {
        const Bits grown = GrowWithin(reached, free);
        if (grown == reached) return reached & ~here;
        reached = grown;
    }
}

template <class Emit>
void StateSpace::ForEachSuccessor(Key key, Emit&& emit) const
{
    Decoded d;
    DecodeSlots(key, &d);
    for (std::uint32_t movable = MovableSlots(d); movable; movable &= movable - 1) {
        const int slot = __builtin_ctz(movable);
        const bool alone = !(mShared & (1u << slot));
        const Key from = static_cast<Key>(d.anchors[slot]) << (kSlotBits * slot);
        for (Bits reach = Reach(d, slot); reach; reach &= reach - 1) {
            const int to = __builtin_ctzll(reach);
            emit(alone ? key ^ from ^ (static_cast<Key>(to) << (kSlotBits * slot))
                       : MoveInClass(key, d.anchors, slot, to));
        }
    }
}

// A piece alone in its class changes one slot, which changes the scrambled
// key by the difference of two terms of the slot's table. Its successors are
// written four at a time, whatever their number, so that only a piece with
// more than four of them takes a loop.
inline std::size_t StateSpace::WriteScrambledSuccessors(Key scrambled, Key* out) const
{
    const Key key = Unscramble(scrambled);
    Decoded d;
    DecodeSlots(key, &d);
    std::size_t count = 0;
    for (std::uint32_t movable = MovableSlots(d); movable; movable &= movable - 1) {
        const int slot = __builtin_ctz(movable);
        Bits reach = Reach(d, slot);
        if (mShared & (1u << slot)) {
            for (; reach; reach &= reach - 1) {
                out[count++] = Scramble(MoveInClass(key, d.anchors, slot, __builtin_ctzll(reach)));
            }
            continue;
        }
        const Key* term = mCellTerm[slot];
        const Key base = scrambled - term[d.anchors[slot]];
        const int n = CountCells(reach);
        if (n > 4) {
            for (; reach; reach &= reach - 1) out[count++] = base + term[__builtin_ctzll(reach)];
            continue;
        }
        constexpr Bits kSentinel = Bits{1} << 63;  // no corner: its term is written and not counted
        Key* o = out + count;
        o[0] = base + term[__builtin_ctzll(reach | kSentinel)];
        reach &= reach - 1;
        o[1] = base + term[__builtin_ctzll(reach | kSentinel)];
        reach &= reach - 1;
        o[2] = base + term[__builtin_ctzll(reach | kSentinel)];
        reach &= reach - 1;
        o[3] = base + term[__builtin_ctzll(reach | kSentinel)];
        count += n;
    }
    return count;
}

}  // namespace levels

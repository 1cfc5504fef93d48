/*
 * Sets up the slot layout that position keys rely on, converts between pieces and keys, and lists
 * the positions that meet the target. The constructor sorts the pieces so that each class fills
 * neighbouring slots, and prepares the per-slot tables that the inline move generator in the
 * header reads. Encode and Decode use the same layout. GoalKeys searches by backtracking:
 * EnumerateGoals covers the target cells, PlaceRest puts the remaining pieces down, and each full
 * placement becomes a key through Encode.
 */
#include "tools/levels/StateSpace.h"

#include <algorithm>

namespace levels {

StateSpace::StateSpace(const Puzzle& puzzle) : mObstacles(puzzle.obstacles)
{
    std::copy(puzzle.targetMask, puzzle.targetMask + kJewelColours, mTarget);
    // Returning here leaves mValid false and the slot count 0, before anything is written to the
    // fixed-size slot arrays.
    if (puzzle.pieces.size() > static_cast<size_t>(kMaxPieces)) return;
    std::vector<Piece> sorted = puzzle.pieces;
    std::stable_sort(sorted.begin(), sorted.end(), [](const Piece& a, const Piece& b) {
        return a.type != b.type ? a.type < b.type : a.colour < b.colour;
    });
    mCount = static_cast<int>(sorted.size());
    for (int slot = 0; slot < mCount; ++slot) {
        mType[slot] = sorted[slot].type;
        mColour[slot] = sorted[slot].colour;
        const Shape& shape = ShapeOf(mType[slot]);
        mPlacements[slot] = Placements(mType[slot]);
        mEnter[slot] = EnterMasks(mType[slot]);
        for (int cell = 0; cell < 64; ++cell) {
            // Scrambling is a multiplication modulo 2^128, so it distributes over sums: a
            // scrambled key is the sum of its slots' terms. Moving one piece is then one
            // subtraction and one addition, without unscrambling.
            mCellTerm[slot][cell] = Scramble(static_cast<Key>(cell) << (kSlotBits * slot));
        }
        mValidAnchors[slot] = shape.validAnchors;
        mShapeSize[slot] = shape.size;
        // The offset is the distance in bits from the corner to the cell, so one right and one
        // down is kCols + 1.
        for (int i = 0; i < shape.size; ++i) mShapeOffsets[slot][i] = shape.dx[i] + kCols * shape.dy[i];
    }
    // For sorted slots A A B, the first two get the class range 0 to 2 and the third 2 to 3; only
    // the first two set bits in mShared.
    for (int slot = 0; slot < mCount; ++slot) {
        int first = slot;
        while (first > 0 && mType[first - 1] == mType[slot] && mColour[first - 1] == mColour[slot]) {
            --first;
        }
        int end = slot + 1;
        while (end < mCount && mType[end] == mType[slot] && mColour[end] == mColour[slot]) ++end;
        mClassFirst[slot] = first;
        mClassEnd[slot] = end;
        if (end - first > 1) mShared |= 1u << slot;
    }
    mValid = true;
}

Key StateSpace::Encode(const std::vector<Piece>& pieces) const
{
    int anchors[kMaxPieces];
    // Pieces may come in any order. `taken` stops two slots of one class from claiming the same
    // piece.
    std::vector<bool> taken(pieces.size(), false);
    for (int slot = 0; slot < mCount; ++slot) {
        anchors[slot] = -1;
        for (size_t i = 0; i < pieces.size(); ++i) {
            if (!taken[i] && pieces[i].type == mType[slot] && pieces[i].colour == mColour[slot]) {
                taken[i] = true;
                anchors[slot] = pieces[i].anchor;
                break;
            }
        }
    }
    Key key = 0;
    for (int slot = 0; slot < mCount; slot = mClassEnd[slot]) {
        // Rising corners inside a class give interchangeable pieces one key, however they were
        // listed.
        std::sort(anchors + slot, anchors + mClassEnd[slot]);
    }
    for (int slot = 0; slot < mCount; ++slot) {
        key |= static_cast<Key>(anchors[slot] & 63) << (kSlotBits * slot);
    }
    return key;
}

std::vector<Piece> StateSpace::Decode(Key key) const
{
    std::vector<Piece> pieces(mCount);
    for (int slot = 0; slot < mCount; ++slot) {
        pieces[slot].type = mType[slot];
        pieces[slot].colour = mColour[slot];
        pieces[slot].anchor = SlotValue(key, slot);
    }
    return pieces;
}

bool StateSpace::IsGoal(Key key) const
{
    Bits covered[kJewelColours] = {};
    for (int slot = 0; slot < mCount; ++slot) {
        covered[mColour[slot]] |= mPlacements[slot][SlotValue(key, slot)];
    }
    for (int c = 0; c < kJewelColours; ++c) {
        // Only target cells are tested, so jewels may also lie outside the target.
        if (mTarget[c] & ~covered[c]) return false;
    }
    return true;
}

std::vector<Key> StateSpace::GoalKeys(size_t cap, bool* complete) const
{
    std::vector<Key> out;
    *complete = true;
    std::vector<Piece> placed(mCount);
    std::vector<bool> used(mCount, false);
    EnumerateGoals(placed, used, mObstacles, cap, &out, complete);
    // Leftover pieces of one class are placed in every order: corners 3 and 10, then 10 and 3,
    // encode to the same key. The cap counts keys before these repeats are removed.
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

// Covers the first uncovered target cell with every piece of its colour that
// fits there, then places the pieces left over anywhere.
void StateSpace::EnumerateGoals(std::vector<Piece>& placed, std::vector<bool>& used, Bits occupied, size_t cap,
                                std::vector<Key>* out, bool* complete) const
{
    if (!*complete) return;
    int cell = -1, colour = -1;
    for (int c = 0; c < kJewelColours; ++c) {
        // Pieces are kept off target cells of other colours, so an occupied target cell is already
        // covered by the right colour.
        const Bits open = mTarget[c] & ~occupied;
        if (open) {
            const int first = __builtin_ctzll(open);
            if (cell < 0 || first < cell) {
                cell = first;
                colour = c;
            }
        }
    }
    // With no target cell open, the leftover pieces cannot disturb the target, whose cells are all
    // occupied.
    if (cell < 0) {
        PlaceRest(placed, used, occupied, cap, out, complete);
        return;
    }
    Bits otherTargets = 0;
    for (int c = 0; c < kJewelColours; ++c) {
        if (c != colour) otherTargets |= mTarget[c];
    }
    for (int slot = 0; slot < mCount; ++slot) {
        if (used[slot] || mColour[slot] != colour) continue;
        // One representative per class: the first unused slot of it.
        bool earlierFree = false;
        // Unused pieces of one class would lead to the same positions. If slots 4 and 5 share a
        // class and both are unused, only slot 4 is tried.
        for (int s = mClassFirst[slot]; s < slot; ++s) earlierFree |= !used[s];
        if (earlierFree) continue;
        const Shape& shape = ShapeOf(mType[slot]);
        for (int i = 0; i < shape.size; ++i) {
            // Each cell of the shape is laid on the target cell in turn. A subtraction past the
            // left edge lands in the row above, and the tests below drop such a corner.
            const int anchor = cell - shape.dx[i] - kCols * shape.dy[i];
            if (anchor < 0 || !(shape.validAnchors & Bit(anchor))) continue;
            const Bits mask = Placement(mType[slot], anchor);
            if (!(mask & Bit(cell)) || (mask & (occupied | otherTargets))) continue;
            used[slot] = true;
            placed[slot] = {0, mType[slot], colour, anchor};
            EnumerateGoals(placed, used, occupied | mask, cap, out, complete);
            // Freeing the slot is enough to undo the choice: `occupied` was passed by value, and
            // placed[slot] is rewritten before its next use.
            used[slot] = false;
        }
    }
}

void StateSpace::PlaceRest(std::vector<Piece>& placed, std::vector<bool>& used, Bits occupied, size_t cap,
                           std::vector<Key>* out, bool* complete) const
{
    if (!*complete) return;
    int slot = 0;
    while (slot < mCount && used[slot]) ++slot;
    if (slot == mCount) {
        // The test comes before the push, so `out` never exceeds the cap: with a cap of 2, the
        // third placement clears `complete`, and the recursion unwinds.
        if (out->size() >= cap) {
            *complete = false;
            return;
        }
        out->push_back(Encode(placed));
        return;
    }
    // Occupied cells include obstacles and the pieces placed so far, so each corner tried gives a
    // placement without overlaps. If no corner is left, this branch ends without a key.
    Bits anchors = FreeAnchors(mType[slot], occupied);
    while (anchors) {
        const int anchor = __builtin_ctzll(anchors);
        anchors &= anchors - 1;
        used[slot] = true;
        placed[slot] = {0, mType[slot], mColour[slot], anchor};
        PlaceRest(placed, used, occupied | Placement(mType[slot], anchor), cap, out, complete);
        used[slot] = false;
        if (!*complete) return;
    }
}

}  // namespace levels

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

 private:
  static int SlotValue(Key key, int slot) {
    return static_cast<int>(key >> (kSlotBits * slot)) & 63;
  }
  Key MoveInClass(Key key, const int* anchors, int slot, int to) const;
  void EnumerateGoals(std::vector<Piece>& placed, std::vector<bool>& used, Bits occupied,
                      size_t cap, std::vector<Key>* out, bool* complete) const;
  void PlaceRest(std::vector<Piece>& placed, std::vector<bool>& used, Bits occupied,
                 size_t cap, std::vector<Key>* out, bool* complete) const;

  bool mValid = false;
  int mCount = 0;
  Bits mObstacles = 0;
  Bits mTarget[kJewelColours] = {};
  int mType[kMaxPieces] = {};
  int mColour[kMaxPieces] = {};
  int mClassFirst[kMaxPieces] = {};  // first slot of the slot's class
  int mClassEnd[kMaxPieces] = {};    // one past the last slot of the class
};

template <class Emit>
void StateSpace::ForEachSuccessor(Key key, Emit&& emit) const {
  int anchors[kMaxPieces];
  Bits masks[kMaxPieces];
  Bits occupied = mObstacles;
  for (int slot = 0; slot < mCount; ++slot) {
    anchors[slot] = SlotValue(key, slot);
    masks[slot] = Placement(mType[slot], anchors[slot]);
    occupied |= masks[slot];
  }
  for (int slot = 0; slot < mCount; ++slot) {
    const Bits here = Bit(anchors[slot]);
    const Bits free = FreeAnchors(mType[slot], occupied ^ masks[slot]);
    Bits reach = Flood(here, free) & ~here;
    if (!reach) continue;
    const bool alone = mClassEnd[slot] - mClassFirst[slot] == 1;
    while (reach) {
      const int to = __builtin_ctzll(reach);
      reach &= reach - 1;
      if (alone) {
        emit(key ^ (static_cast<Key>(anchors[slot] ^ to) << (kSlotBits * slot)));
      } else {
        emit(MoveInClass(key, anchors, slot, to));
      }
    }
  }
}

}  // namespace levels

#pragma once

// What the player has watched to its end once, so that later plays may cut
// it short with a tap: each level's entry (its pieces flying in and the
// logo), the results of a completed level (the merge and the count-up),
// and the way back to play after Retry. Kept in the key store, in keys of
// its own: "seen" holds the two sequences' bits, "seen" with the
// difficulty's letter and a word number ("seene0", "seene1", ...) the
// entries of 32 levels each.
class SeenRecord {
public:
    enum Sequence { kResults = 1, kRetry = 2 };

    static bool HasSeen(Sequence sequence);
    static void SetSeen(Sequence sequence);
    static bool HasSeenEntry(int difficulty, int level);
    static void SetSeenEntry(int difficulty, int level);
};

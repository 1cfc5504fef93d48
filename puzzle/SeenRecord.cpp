/*
 * Keeps each "seen" mark as one bit of an integer in the key store. Marks are merged into the
 * stored value, so setting one keeps its neighbours. A negative level reads as unseen and is not
 * stored.
 */
#include "puzzle/SeenRecord.h"

#include "storage/KeyStore.h"

#include <cstdio>

namespace {

constexpr const char* kSequencesKey = "seen";
constexpr int kLevelsPerKey = 32;

// "seene0" for the first 32 easy levels; the key store keeps 9 characters.
bool EntryKey(int difficulty, int level, char* key, size_t size, unsigned* bit)
{
    if (level < 0) return false;
    // Easy level 37 gives word 1 and bit 5, so key "seene1" and mask 32.
    const char letter = difficulty == 0 ? 'e' : difficulty == 1 ? 'n' : 'x';
    const int word = level / kLevelsPerKey;
    if (snprintf(key, size, "seen%c%d", letter, word) >= static_cast<int>(size)) return false;
    *bit = 1u << (level % kLevelsPerKey);
    return true;
}

// Writes just when a bit is missing, so repeated marks cost no write.
void SetBits(const char* key, unsigned bits)
{
    const unsigned stored = static_cast<unsigned>(UDGetInteger(key));
    if ((stored & bits) != bits) UDSetInteger(key, static_cast<int>(stored | bits), true);
}

}  // namespace

bool SeenRecord::HasSeen(Sequence sequence)
{
    return (static_cast<unsigned>(UDGetInteger(kSequencesKey)) & sequence) != 0;
}

void SeenRecord::SetSeen(Sequence sequence)
{
    SetBits(kSequencesKey, sequence);
}

bool SeenRecord::HasSeenEntry(int difficulty, int level)
{
    char key[10];
    unsigned bit = 0;
    return EntryKey(difficulty, level, key, sizeof key, &bit) && (static_cast<unsigned>(UDGetInteger(key)) & bit) != 0;
}

void SeenRecord::SetSeenEntry(int difficulty, int level)
{
    char key[10];
    unsigned bit = 0;
    if (EntryKey(difficulty, level, key, sizeof key, &bit)) SetBits(key, bit);
}

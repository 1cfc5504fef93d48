#include "tests/puzzle/PuzzleFixture.h"

#include "puzzle/SeenRecord.h"
#include "storage/KeyStore.h"

using SeenRecordTest = PuzzleTest;

// Each level's entry and each sequence is noted on its own, in keys of the
// record's own beside those of the rest of the game.
TEST_F(SeenRecordTest, NotesEachLevelAndSequenceApart)
{
    UDSetInteger("tos_age", 17, true);
    EXPECT_FALSE(SeenRecord::HasSeen(SeenRecord::kResults));
    EXPECT_FALSE(SeenRecord::HasSeenEntry(0, 0));

    const struct {
        int difficulty, level;
    } noted[] = {{0, 0}, {0, 33}, {1, 31}, {2, 39}};
    for (const auto& n : noted) SeenRecord::SetSeenEntry(n.difficulty, n.level);
    SeenRecord::SetSeen(SeenRecord::kRetry);

    for (const auto& n : noted) EXPECT_TRUE(SeenRecord::HasSeenEntry(n.difficulty, n.level)) << n.difficulty << n.level;
    const struct {
        int difficulty, level;
    } others[] = {{0, 1}, {0, 32}, {1, 0}, {0, 31}, {2, 7}, {1, 33}, {0, -1}};
    for (const auto& o : others)
        EXPECT_FALSE(SeenRecord::HasSeenEntry(o.difficulty, o.level)) << o.difficulty << o.level;
    EXPECT_TRUE(SeenRecord::HasSeen(SeenRecord::kRetry));
    EXPECT_FALSE(SeenRecord::HasSeen(SeenRecord::kResults));
    EXPECT_EQ(UDGetInteger("tos_age"), 17);
}

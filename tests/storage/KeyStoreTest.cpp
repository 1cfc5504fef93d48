/*
 * Pins down both the answers of the integer store and the exact bytes of its file, ud.bin. The
 * file is a 4-byte count followed by 14-byte records, each a 10-byte key field and a 4-byte value.
 * Int32 and Record build the expected bytes independently of the store's own code, so a change of
 * layout that would make existing files unreadable fails here.
 */
#include "storage/KeyStore.h"

#include "framework/Board.h"
#include "tests/common/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

std::string Int32(int32_t v)
{
    // Shifting the unsigned form is well defined for negative values too; -5 becomes FB FF FF FF,
    // lowest byte first on any machine.
    uint32_t u = static_cast<uint32_t>(v);
    return std::string{static_cast<char>(u), static_cast<char>(u >> 8), static_cast<char>(u >> 16),
                       static_cast<char>(u >> 24)};
}

std::string Record(const std::string& key, int32_t value)
{
    std::string field = key;
    // Short keys are filled up with zero bytes. A key of ten or more characters would leave no
    // terminator, so callers pass at most nine.
    field.resize(10, '\0');
    return field + Int32(value);
}

// Each test gets its own data folder.
class KeyStore : public ::testing::Test {
protected:
    // The data folder is a static of Board, so TearDown has to clear it before the next test.
    void SetUp() override { Board::SetDataFolder(folder.Path().c_str()); }
    void TearDown() override { Board::SetDataFolder(""); }
    std::string Store() const { return folder.Read("ud.bin"); }
    TempFolder folder;
};

}  // namespace

TEST_F(KeyStore, AFreshInstallationReadsZeroAndTheFirstSetCreatesTheFile)
{
    EXPECT_EQ(UDGetInteger("tos_age"), 0);
    EXPECT_FALSE(UDKeyExists("tos_age"));
    EXPECT_FALSE(folder.Exists("ud.bin"));

    EXPECT_TRUE(UDSetInteger("tos_age", 3, true));
    EXPECT_EQ(Store(), Int32(1) + Record("tos_age", 3));
    EXPECT_EQ(UDGetInteger("tos_age"), 3);
    EXPECT_TRUE(UDKeyExists("tos_age"));
    EXPECT_FALSE(folder.Exists("ud.bin.tmp"));
}

TEST_F(KeyStore, SettingAgainReplacesAndNewKeysAppend)
{
    UDSetInteger("bignews", 4, true);
    UDSetInteger("olnews", 9, true);
    UDSetInteger("bignews", -5, true);
    UDSetInteger("tos_age", 1, true);

    // A replaced value stays in its old place: bignews is still first and the count is 3 after
    // four sets.
    EXPECT_EQ(Store(), Int32(3) + Record("bignews", -5) + Record("olnews", 9) + Record("tos_age", 1));
    EXPECT_EQ(UDGetInteger("bignews"), -5);
    EXPECT_EQ(UDGetInteger("olnews"), 9);
    EXPECT_EQ(UDGetInteger("BIGNEWS"), 0) << "keys are case-sensitive";
    EXPECT_EQ(UDGetInteger("big"), 0);
}

TEST_F(KeyStore, GrowsToManyKeys)
{
    for (int i = 0; i < 40; i++) UDSetInteger(("k" + std::to_string(i)).c_str(), i * 11, true);
    for (int i = 0; i < 40; i++) EXPECT_EQ(UDGetInteger(("k" + std::to_string(i)).c_str()), i * 11);
    // The count takes 4 bytes and each of the 40 records 14, so the file is 564 bytes and no key
    // was stored twice.
    EXPECT_EQ(Store().size(), 4u + 40u * 14u);
}

TEST_F(KeyStore, AnEmptyFileCountsAsMissing)
{
    folder.Write("ud.bin", "");
    EXPECT_EQ(UDGetInteger("olnews"), 0);
    UDSetInteger("olnews", 2, true);
    EXPECT_EQ(Store(), Int32(1) + Record("olnews", 2));
}

// The stored count is not believed beyond the complete records present. With a count of 1000000
// and one record plus two stray bytes, one record is read, the stray bytes are dropped, and
// setting "x" writes a count of 2. A negative or incomplete count reads as an empty store. A key
// that fills all ten bytes loses its last one to a terminator, so "olnewsXXXX" becomes
// "olnewsXXX".
TEST_F(KeyStore, DamagedFilesNeverReadBeyondWhatIsThere)
{
    struct Case {
        const char* what;
        std::string bytes;
        int olnews;         // what the damaged file answers for "olnews"
        std::string after;  // the file after setting "x" to 1
    } cases[] = {
        {"count larger than the records", Int32(1000000) + Record("olnews", 7) + "\x01\x02", 7,
         Int32(2) + Record("olnews", 7) + Record("x", 1)},
        {"huge count, no records", Int32(INT32_MAX), 0, Int32(1) + Record("x", 1)},
        {"negative count", Int32(-3) + Record("olnews", 7), 0, Int32(1) + Record("x", 1)},
        {"shorter than a count", std::string("\x01\x00", 2), 0, Int32(1) + Record("x", 1)},
        {"key without terminator", Int32(2) + std::string("olnewsXXXX", 10) + Int32(1) + Record("olnews", 7), 7,
         Int32(3) + Record("olnewsXXX", 1) + Record("olnews", 7) + Record("x", 1)},
    };
    for (const Case& c : cases) {
        folder.Write("ud.bin", c.bytes);
        // The read comes before the set, since the set rewrites the file in good form and the
        // damage would be gone.
        EXPECT_EQ(UDGetInteger("olnews"), c.olnews) << c.what;
        EXPECT_TRUE(UDSetInteger("x", 1, true)) << c.what;
        EXPECT_EQ(Store(), c.after) << c.what;
    }
}

TEST_F(KeyStore, LongKeysAreCutToTheFieldConsistently)
{
    UDSetInteger("averyverylongkey", 5, true);
    UDSetInteger("averyverylongkey", 6, true);
    // Nine characters and a terminator fill the field. Lookups cut the key the same way, so the
    // second set finds the first record, and keys alike in their first nine characters share one
    // value.
    EXPECT_EQ(Store(), Int32(1) + Record("averyvery", 6));
    EXPECT_EQ(UDGetInteger("averyverylongkey"), 6);
    EXPECT_EQ(UDGetInteger("averyvery"), 6);
}

TEST_F(KeyStore, AFailedWriteKeepsTheOldStore)
{
    UDSetInteger("olnews", 2, true);
    std::string before = Store();
    // A folder where the temporary file should go makes the save fail.
    std::filesystem::create_directories(folder.File("ud.bin.tmp/blocked"));
    EXPECT_FALSE(UDSetInteger("olnews", 3, true));
    EXPECT_EQ(Store(), before);
    // The refused 3 must not show up in later reads either; the value still agrees with the file.
    EXPECT_EQ(UDGetInteger("olnews"), 2);

    EXPECT_EQ(UDGetInteger(nullptr), 0);
    EXPECT_FALSE(UDSetInteger(nullptr, 1, true));
}

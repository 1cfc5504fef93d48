/*
 * Checks how the device and unique ids are kept in "dot.gif", one to a line, and how start-up
 * fills the board statics from the host. The setters look in the file first and use the given
 * value only when their line holds no id; they return true in that case, which means that the id
 * still has to be saved.
 */
#include <gtest/gtest.h>

#include <string>

#include "framework/Board.h"
#include "framework/BoardStatics.h"
#include "platform/CachePath.h"
#include "platform/FileUtils.h"
#include "platform/desktop/DesktopHost.h"
#include "tests/common/TempFolder.h"

// "dot.gif" in a fresh data folder.
class IdentityTest : public ::testing::Test {
protected:
    IdentityTest() { Board::SetDataFolder(folder.Path().c_str()); }
    // The hosts are locals of a test, so the global pointer must not outlive them.
    ~IdentityTest() override
    {
        platform::SetHost(nullptr);
        Board::SetDataFolder("");
    }

    TempFolder folder;
};

TEST_F(IdentityTest, AbsentFileTakesTheFallbackAndSaveKeepsIt)
{
    EXPECT_TRUE(Board::SetDeviceID("device-1"));
    EXPECT_TRUE(Board::SetUniqueID("unique-1"));
    EXPECT_STREQ(Board::GetDeviceID(), "device-1");
    // Until this call the file doesn't exist and the ids are held in memory only.
    Board::SaveID();
    EXPECT_EQ(folder.Read("dot.gif"), "device-1\nunique-1\n");

    // Later values do not replace the first ones.
    EXPECT_FALSE(Board::SetDeviceID("device-2"));
    EXPECT_FALSE(Board::SetUniqueID("unique-2"));
    EXPECT_STREQ(Board::GetDeviceID(), "device-1");
    EXPECT_STREQ(Board::GetUniqueID(), "unique-1");
}

// Leading blanks and the carriage return are skipped and the id ends at the next blank, so "  u1
// u2" gives "u1". A missing second line makes only the unique id fall back.
TEST_F(IdentityTest, StoredLinesGiveTheirFirstWord)
{
    struct Case {
        const char* file;
        const char* device;
        const char* unique;
        bool deviceAbsent, uniqueAbsent;
    };
    const Case cases[] = {
        {"abc def\nxyz\n", "abc", "xyz", false, false},
        {"abc\r\n  u1 u2\r\n", "abc", "u1", false, false},
        {"only\n", "only", "fallback", false, true},
        // A file that holds no id is mended on the next save.
        {"   \n", "fallback", "fallback", true, true},
    };
    // Every pass rewrites the file and the setters read it anew, so an id left from the previous
    // case doesn't count.
    for (const Case& c : cases) {
        folder.Write("dot.gif", c.file);
        EXPECT_EQ(Board::SetDeviceID("fallback"), c.deviceAbsent) << c.file;
        EXPECT_EQ(Board::SetUniqueID("fallback"), c.uniqueAbsent) << c.file;
        EXPECT_STREQ(Board::GetDeviceID(), c.device) << c.file;
        EXPECT_STREQ(Board::GetUniqueID(), c.unique) << c.file;
    }
}

TEST_F(IdentityTest, LongFallbackIsCutTo63Characters)
{
    const std::string longId(80, 'q');
    EXPECT_TRUE(Board::SetDeviceID(longId.c_str()));
    EXPECT_EQ(std::string(Board::GetDeviceID()), std::string(63, 'q'));
}

TEST_F(IdentityTest, StartUpTakesTheHostsIdentityOnceAndForGood)
{
    TempFolder hostFolder, otherHostFolder;
    const std::string previousDataFolder = platform::FileUtils::GetWritablePath();
    platform::FileUtils::SetWritablePath(folder.Path());
    // The host's locale supplies both codes: "it" before the underscore, "CH" after it.
    setenv("LC_ALL", "it_CH.UTF-8", 1);

    platform::DesktopHost host(platform::DesktopHostSettings{true, hostFolder.Path()});
    platform::SetHost(&host);
    SetupBoardStatics();
    const std::string first = Board::GetUniqueID();
    EXPECT_EQ(first.size(), 32u);
    // At first start both ids take the same value, and start-up saves them itself.
    EXPECT_EQ(std::string(Board::GetDeviceID()), first);
    EXPECT_EQ(folder.Read("dot.gif"), first + "\n" + first + "\n");
    EXPECT_STREQ(Board::GetCountryCode(), "CH");
    EXPECT_STREQ(Board::GetLanguageCode(), "it");
    EXPECT_STREQ(Board::GetDataFolder(), folder.Path().c_str());
    EXPECT_STREQ(Board::GetCacheFolder(), platform::GetCachePath().c_str());

    // Another host later (a reinstalled helper) does not change who we are.
    platform::DesktopHost other(platform::DesktopHostSettings{true, otherHostFolder.Path()});
    platform::SetHost(&other);
    SetupBoardStatics();
    // The second host has a folder of its own, but the ids already in the data folder win.
    EXPECT_EQ(std::string(Board::GetUniqueID()), first);

    // Without a host the statics stay as they are.
    platform::SetHost(nullptr);
    // A marker that start-up would overwrite if it went on without a host.
    Board::SetCountryCode("XY");
    SetupBoardStatics();
    EXPECT_STREQ(Board::GetCountryCode(), "XY");

    // The environment and the writable path belong to the whole process and must not leak into
    // other tests.
    unsetenv("LC_ALL");
    platform::FileUtils::SetWritablePath(previousDataFolder);
}

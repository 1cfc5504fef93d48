/*
 * Checks the values that boards share through static setters and getters, and the default
 * behaviour of a plain board. The statics outlive each test, so the tests that set folders empty
 * them again at the end.
 */
#include "framework/Board.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/FileUtils.h"

#include <string>

TEST(BoardStatics, CountryCodeKeepsTwoLetters)
{
    Board::SetCountryCode("DEU");
    EXPECT_STREQ(Board::GetCountryCode(), "DE");
    Board::SetCountryCode("A");
    EXPECT_STREQ(Board::GetCountryCode(), "A");
    // Null clears the code; the getter still returns a valid, empty string.
    Board::SetCountryCode(nullptr);
    EXPECT_STREQ(Board::GetCountryCode(), "");
}

TEST(BoardStatics, LanguageCodeIsBoundedTo63Characters)
{
    std::string longCode(100, 'x');
    Board::SetLanguageCode(longCode.c_str());
    EXPECT_EQ(std::string(Board::GetLanguageCode()), std::string(63, 'x'));
}

TEST(BoardStatics, SetSizeComputesAspect)
{
    Board::SetSize(960, 640);
    EXPECT_EQ(Board::GetWidth(), 960);
    EXPECT_EQ(Board::GetHeight(), 640);
    // The aspect is height over width, so a wide screen gives less than 1.
    EXPECT_FLOAT_EQ(Board::GetScreenAspect(), 640.0f / 960.0f);
}

TEST(BoardStatics, ResourceFolderSetsBothPrefixes)
{
    Board::SetResourceFolder("res/");
    EXPECT_STREQ(Board::GetResourceFolder(), "res/");
    EXPECT_STREQ(Board::GetCleanResourceFolder(), "res/");
    Board::SetResourceFolder("");
}

// A folder too long for its files' paths is refused whole, never cut.
TEST(BoardStatics, FoldersTooLongForTheirFilesAreRefused)
{
    // The two slashes count too: this path is exactly kLongestFolder characters long, the next one
    // a single character longer.
    const std::string fits = "/" + std::string(platform::FileUtils::kLongestFolder - 2, 'f') + "/";
    const std::string tooLong = "/" + std::string(platform::FileUtils::kLongestFolder - 1, 'f') + "/";
    EXPECT_TRUE(Board::SetDataFolder(fits.c_str()));
    EXPECT_TRUE(Board::SetCacheFolder(fits.c_str()));
    EXPECT_FALSE(Board::SetDataFolder(tooLong.c_str()));
    EXPECT_FALSE(Board::SetCacheFolder(tooLong.c_str()));
    // A refused folder leaves the earlier one in force.
    EXPECT_EQ(Board::GetDataFolder(), fits);
    EXPECT_EQ(Board::GetCacheFolder(), fits);
    Board::SetDataFolder("");
    Board::SetCacheFolder("");
}

// The date reads as year, month, day in decimal digits, so 20240315 gives day 15 and month 3; the
// time 235959 gives hour 23.
TEST(BoardStatics, DateAndTimeOfDayAreDecimalFields)
{
    int date = Board::GetDate();
    EXPECT_GE(date, 20000101);
    EXPECT_LE(date % 100, 31);
    EXPECT_LE(date / 100 % 100, 12);
    int hms = Board::GetHMS();
    EXPECT_LT(hms / 10000, 24);
    EXPECT_LT(hms / 100 % 100, 60);
    // Widened before multiplying, as the product doesn't fit 32 bits. The bound also tells
    // milliseconds from seconds.
    EXPECT_GT(Board::GetGlobalTimeMS(), int64_t(1600000000) * 1000);
}

// Each reading counts for a tenth and the old value for nine tenths: x goes from 0 to 0.1, then to
// 0.19.
TEST(BoardInstance, TiltIsLowPassFiltered)
{
    Board b;
    b.Tilt(1.0f, -2.0f, 0.5f);
    EXPECT_FLOAT_EQ(b.mTiltX, 0.1f);
    EXPECT_FLOAT_EQ(b.mTiltY, -0.2f);
    b.Tilt(1.0f, -2.0f, 0.5f);
    EXPECT_FLOAT_EQ(b.mTiltX, 0.1f + 0.9f * 0.1f);
    EXPECT_FLOAT_EQ(b.mTiltZ, 0.05f + 0.9f * 0.05f);
}

TEST(BoardInstance, DefaultTouchHandlersTrackTheFinger)
{
    Board b;
    b.TouchBegan(10, 20, 1);
    EXPECT_TRUE(b.mTouchDown);
    b.TouchMoved(30, 40, 1);
    EXPECT_EQ(b.mTouchX, 30);
    b.TouchEnded(50, 60, 1);
    EXPECT_FALSE(b.mTouchDown);
    EXPECT_EQ(b.mTouchY, 60);
    EXPECT_TRUE(b.SweepBegan());
    // Null means that the board stays.
    EXPECT_EQ(b.UpdateF(1.0f), nullptr);
}

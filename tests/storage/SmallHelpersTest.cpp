/*
 * Table-like checks of small stateless helpers that split paths, turn vectors and step calendar
 * dates. The path functions fill a caller's array, RotateVector changes its two coordinates in
 * place, and the date functions take and return a day as one decimal number, year, month, day.
 */
#include "storage/DateUtils.h"
#include "storage/GeometryUtils.h"
#include "storage/PathUtils.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(PathUtils, SplitsAtTheLastSeparatorOfEitherKind)
{
    struct Case {
        const char* path;
        const char* folder;
        const char* name;
    } cases[] = {
        {"GameResources/images/tiles.png", "GameResources/images/", "tiles.png"},
        {"C:\\game\\a/b\\file.txt", "C:\\game\\a/b\\", "file.txt"},
        {"plain.txt", "", "plain.txt"},
        {"folder/", "folder/", ""},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        char folder[64], name[64];
        GetPath(folder, c.path);
        GetFilename(name, c.path);
        EXPECT_STREQ(folder, c.folder) << c.path;
        EXPECT_STREQ(name, c.name) << c.path;
    }
    char small[5];
    // No size is passed, so the bound comes from the array's type: five bytes hold "abcd" and the
    // terminator.
    GetPath(small, "abcdefgh/x");
    EXPECT_STREQ(small, "abcd");
}

TEST(GeometryUtils, AnglesAndRotation)
{
    EXPECT_FLOAT_EQ(VectorToAngle(0, 1), static_cast<float>(M_PI / 2));
    EXPECT_FLOAT_EQ(VectorToAngle(-1, 0), static_cast<float>(M_PI));
    float x = 2, y = 0;
    RotateVector(&x, &y, static_cast<float>(M_PI / 2));
    EXPECT_NEAR(x, 0, 1e-6);
    EXPECT_NEAR(y, 2, 1e-6);
    // This turn continues from (0, 2), so the total is 90 + 45 = 135 degrees and x comes out
    // negative.
    RotateVector(&x, &y, static_cast<float>(M_PI / 4));
    EXPECT_NEAR(x, -std::sqrt(2.0f), 1e-6);
    EXPECT_NEAR(y, std::sqrt(2.0f), 1e-6);
}

TEST(DateUtils, StepsAcrossMonthsYearsAndFebruary)
{
    struct Case {
        int date, before, after;
    } cases[] = {
        {20240315, 20240314, 20240316}, {20240101, 20231231, 20240102}, {20231231, 20231230, 20240101},
        {20240301, 20240229, 20240302}, {20230301, 20230228, 20230302}, {20240229, 20240228, 20240301},
        {20230228, 20230227, 20230301}, {20240501, 20240430, 20240502}, {20240430, 20240429, 20240501},
    };
    for (const Case& c : cases) {
        // 20240301 steps back to the 29th in a leap year, while 20230301 steps back to the 28th.
        EXPECT_EQ(DayBefore(c.date), c.before) << c.date;
        EXPECT_EQ(DayAfter(c.date), c.after) << c.date;
    }
    // The 31st is first brought down to 20230228, and the day after that is March 1.
    EXPECT_EQ(DayAfter(20230231), 20230301) << "an impossible day is held to the month's last";
}

/*
 * Gives boards readable class names for the tests, "none" for null.
 */
#include "tests/screens/ScreensFixture.h"

#include "framework/StateDump.h"

std::string ScreensTest::Name(const Board* b)
{
    return b ? BoardClassName(b) : "none";
}

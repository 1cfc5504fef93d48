/*
 * Checks that the choice between fullscreen and a window is kept in a folder and read back, with
 * false, a window, as the answer when no usable choice is there.
 */
#include "app/desktop/WindowChoice.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "tests/common/TempFolder.h"

namespace {

TEST(WindowChoice, KeptWholeReadBackAndAWindowWhenInDoubt)
{
    TempFolder dir;
    ASSERT_TRUE(dir.Ok());
    const std::string file = dir.File("window.txt");
    dir.File("window.txt.tmp");
    EXPECT_FALSE(app::LoadFullscreenChoice(dir.Path())) << "nothing kept yet";
    ASSERT_TRUE(app::SaveFullscreenChoice(dir.Path(), true));
    EXPECT_TRUE(app::LoadFullscreenChoice(dir.Path()));
    ASSERT_TRUE(app::SaveFullscreenChoice(dir.Path(), false));
    EXPECT_FALSE(app::LoadFullscreenChoice(dir.Path()));
    // The unnamed stream closes at the end of this statement, so the text is in the file before
    // the next line loads it.
    std::ofstream(file) << "fullscreen yes\n";
    EXPECT_FALSE(app::LoadFullscreenChoice(dir.Path())) << "a damaged file";
    EXPECT_FALSE(app::SaveFullscreenChoice("/proc/no-such-folder/", true));
}

}  // namespace

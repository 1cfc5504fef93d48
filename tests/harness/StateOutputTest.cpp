/*
 * Checks the JSON that reports a run's state, as a string from app::StateJson and as a file from
 * app::WriteStateFile. Both take the frame number from the caller and the other keys from the
 * stateJson hook in platform::Automation(), which the tests replace with small lambdas. That hook
 * outlives a test, so the fixture clears it after each one.
 */
#include "app/StateOutput.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "platform/Automation.h"
#include "tests/common/TempFolder.h"

namespace {

class StateOutput : public ::testing::Test {
protected:
    // Without this, a lambda from one test would answer in the next, and the case that expects the
    // frame alone would fail.
    void TearDown() override { platform::Automation().stateJson = nullptr; }
};

TEST_F(StateOutput, FrameComesFirstThenTheGamesKeys)
{
    EXPECT_EQ(app::StateJson(12), "{\"frame\": 12}");

    platform::Automation().stateJson = [] { return std::string("  {\"top_board\": \"MainMenu\", \"stack\": []}\n"); };
    EXPECT_EQ(app::StateJson(431), "{\"frame\": 431, \"top_board\": \"MainMenu\", \"stack\": []}");

    // The hook's own frame, 400, has to give way to the caller's 431, as a key given twice would
    // leave readers to choose between them.
    platform::Automation().stateJson = [] { return std::string("{\"frame\": 400, \"has_dialog\": true}"); };
    EXPECT_EQ(app::StateJson(431), "{\"frame\": 431, \"has_dialog\": true}") << "one frame key, the run's";

    platform::Automation().stateJson = [] { return std::string("{ }"); };
    EXPECT_EQ(app::StateJson(1), "{\"frame\": 1}");

    platform::Automation().stateJson = [] { return std::string("[1, 2]"); };
    EXPECT_EQ(app::StateJson(2), "{\"frame\": 2}") << "what is not an object is left out";
}

TEST_F(StateOutput, FileIsWrittenWholeIntoAFolderMadeForIt)
{
    TempFolder dir;
    ASSERT_TRUE(dir.Ok());
    const std::string path = dir.File("out/state.json");
    platform::Automation().stateJson = [] { return std::string("{\"has_dialog\": false}"); };
    ASSERT_TRUE(app::WriteStateFile(path, 7));
    // The text compared below holds frame 8 alone, so the second write must not append. The file
    // ends in a newline that StateJson does not return.
    ASSERT_TRUE(app::WriteStateFile(path, 8));  // replaces the first
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(), "{\"frame\": 8, \"has_dialog\": false}\n");
}

TEST_F(StateOutput, UnwritablePlaceFails)
{
    // The kernel lets no one make a folder under /proc, not even root, so this fails for any user.
    EXPECT_FALSE(app::WriteStateFile("/proc/facetfall/state.json", 1));
}

}  // namespace

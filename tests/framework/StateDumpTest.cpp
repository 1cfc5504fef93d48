/*
 * Checks the JSON text that describes the scene's state, both through the automation hook and from
 * StateJson directly. The scene supplies the frame, boards and dialog flag, and callbacks added by
 * name supply further sections.
 */
#include <gtest/gtest.h>

#include "SceneFixture.h"
#include "framework/StateDump.h"
#include "platform/Automation.h"

namespace {

// The dump prints the class name, so these empty classes and their namespace appear in the
// expected text.
class LevelBoard : public Board {};
class GameBoard : public Board {};

}  // namespace

TEST_F(SceneTest, StateNamesTheBoardsAndCarriesTheSections)
{
    InstallStateDump();
    scene.setBoard(new LevelBoard(), false);
    scene.pushBoard();
    scene.setBoard(new GameBoard(), false);
    Frames(3);

    AddStateSection("game", []() { return std::string("{\"moves\": 4}"); });
    // A callback that returns an empty string leaves its section out, name included.
    AddStateSection("profile", []() { return std::string(); });
    EXPECT_EQ(platform::Automation().stateJson(),
              "{\"frame\": 3, \"top_board\": \"(anonymous namespace)::GameBoard\", "
              "\"stack\": [\"(anonymous namespace)::LevelBoard\"], \"has_dialog\": false, "
              "\"game\": {\"moves\": 4}}");

    // A section added again replaces the old one; a removed one is gone.
    AddStateSection("game", []() { return std::string("1"); });
    AddStateSection("profile", []() { return std::string("2"); });
    EXPECT_NE(StateJson().find("\"game\": 1, \"profile\": 2}"), std::string::npos);
    // Sections are not tied to the scene, so they are removed here to keep them out of other
    // tests' output.
    RemoveStateSection("game");
    RemoveStateSection("profile");
    EXPECT_EQ(StateJson().find("game"), std::string::npos);
}

TEST(StateDump, WithoutASceneAndWithOddText)
{
    Board::SetBoardScene(nullptr);
    EXPECT_EQ(StateJson(), "{\"frame\": 0, \"top_board\": null, \"stack\": [], \"has_dialog\": false}");
    EXPECT_EQ(JsonString("a\"b\\c\nd\x01"), "\"a\\\"b\\\\c\\nd\\u0001\"");
    EXPECT_EQ(BoardClassName(nullptr), "null");
}

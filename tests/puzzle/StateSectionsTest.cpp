/*
 * Checks the JSON state dump: the profile section is present from the start, while the game
 * section appears once a puzzle board is on the scene's stack. The scene pointer and the sections
 * outlive a single call, so the test takes them back at the end.
 */
#include "tests/puzzle/PuzzleFixture.h"

#include "framework/BoardScene.h"
#include "framework/StateDump.h"
#include "puzzle/PuzzleStateSections.h"

using StateSections = PuzzleTest;

TEST_F(StateSections, GameWhileAPuzzleBoardIsOnTheStackAndProfileAlways)
{
    LevelSketch level;
    level.pieces = {"AB"};
    level.defs = {{'B', 3, 2}};
    auto played = Play(sketches::Locked(level, sketches::Corner::kTopRight));
    AddPuzzleStateSections();

    BoardScene scene;
    Board::SetBoardScene(&scene);
    EXPECT_EQ(StateJson().find("\"game\""), std::string::npos) << "no puzzle board yet";
    EXPECT_NE(StateJson().find("\"profile\": {\"difficulty\": 0, \"level\": 0"), std::string::npos);

    // The unique_ptr gives up the board here, so it no longer deletes what the scene now holds.
    GameBoard* board = played.release();
    board->mMoves = 3;
    scene.setBoard(board, false);
    scene.updatef(1.0f / 60);
    std::string json = StateJson();
    // The grid is written row by row, unlike mGrid[x][y]: A at (0, 0) is followed by B at (1, 0).
    // B's entry [2, 3, 2] is its piece number followed by the two values from its def.
    EXPECT_NE(json.find("\"game\": {\"state\": 2, \"level\": 0, \"difficulty\": 0, \"moves\": 3, \"record\": 0, "
                        "\"result\": 0, \"undo_steps\": 0, \"hints_left\": 0, \"hints_revealed\": 0, "
                        "\"tutorial_step\": -1, \"grid\": [[[1, 0, 0], [2, 3, 2], [0, 0, 0]"),
              std::string::npos)
        << json;
    EXPECT_NE(json.find("[0, 0, 0]]], \"redo_moves\": 0, \"goal_shown\": false, \"entry_seen\": false, "
                        "\"results_seen\": false, \"retry_seen\": false}"),
              std::string::npos)
        << json;

    // The scene is a local object, so the global pointer to it has to be cleared before the test
    // returns.
    Board::SetBoardScene(nullptr);
    RemoveStateSection("game");
    RemoveStateSection("profile");
}

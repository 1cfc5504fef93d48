/*
 * Builds a snapshot of the board as a single JSON object without changing any of it. Two small
 * lambdas append the named numbers and booleans, while the nested grid array is written by hand
 * between them.
 */
#include "puzzle/GameBoard.h"

#include "storage/PlayerProfile.h"

#include <string>

// {"state": 2, "level": 3, "difficulty": 0, "moves": 4, "record": 0,
//  "result": 0, "undo_steps": 5, "hints_left": 2, "hints_revealed": 1,
//  "tutorial_step": -1, "grid": [[[piece, colour, type], ...8], ...6 rows],
//  "redo_moves": 0, "goal_shown": false, "entry_seen": true,
//  "results_seen": false, "retry_seen": false}
std::string GameBoard::StateJson() const
{
    bool tutorialRuns = mTutorial || mHintTutorial;
    std::string json = "{";
    // Each entry ends with a comma and a space, so something must follow it or the separator must
    // be cut off at the end. Names go in unescaped and have to be plain text.
    auto field = [&json](const char* name, int value) {
        json += "\"";
        json += name;
        json += "\": ";
        json += std::to_string(value);
        json += ", ";
    };
    auto flag = [&json](const char* name, bool value) {
        json += "\"";
        json += name;
        json += "\": ";
        json += value ? "true" : "false";
        json += ", ";
    };
    field("state", mState);
    field("level", mLevel);
    field("difficulty", gPlayerProfile.Difficulty());
    field("moves", mMoves);
    field("record", mRecord);
    field("result", mResult);
    field("undo_steps", mUndoSteps.Count());
    field("hints_left", mHints.Count());
    field("hints_revealed", mRevealedHints.Count());
    // The step keeps its last value once the lesson is over, so -1 is written instead when neither
    // lesson runs.
    field("tutorial_step", tutorialRuns ? mTutorialStep : -1);
    json += "\"grid\": [";
    for (int y = 0; y < kGridHeight; ++y) {
        json += y ? ", [" : "[";
        for (int x = 0; x < kGridWidth; ++x) {
            // The grid is indexed column first but written row by row: the cell at x 2, y 1
            // becomes grid[1][2] in the JSON.
            const Cell& cell = mGrid[x][y];
            if (x) json += ", ";
            json += "[" + std::to_string(cell.piece) + ", " + std::to_string(cell.colour) + ", " +
                    std::to_string(cell.type) + "]";
        }
        json += "]";
    }
    json += "], ";
    field("redo_moves", mRedoMoves.Count());
    flag("goal_shown", mGoalAlpha > 0);
    flag("entry_seen", mEntrySeen);
    flag("results_seen", (mSeenSequences & SeenRecord::kResults) != 0);
    flag("retry_seen", (mSeenSequences & SeenRecord::kRetry) != 0);
    // The last field's separator closes the object instead.
    json.resize(json.size() - 2);
    json += "}";
    return json;
}

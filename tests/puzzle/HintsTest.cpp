/*
 * Checks how a board queues the hints for a level's solution, hands them out and shows them on the
 * target map. Most tests start from one four-piece level, sometimes altered, and call ShowHint,
 * which moves an id from mHints to mRevealedHints; the tests then compare both lists, the
 * highlight fields and the profile's hint total.
 */
#include "tests/puzzle/PuzzleFixture.h"

#include <vector>

using Hints = PuzzleTest;

namespace {

// Keeps the list's order, so the comparisons below check the sequence as well as the contents.
std::vector<int> Ids(const LinkedList<int32_t>& list)
{
    std::vector<int> ids;
    list.ForEach([&ids](int32_t id) { ids.push_back(id); });
    return ids;
}

// Solution pieces of sizes 4 (A), 2 (B), 4 (C) and 1 (D), met in that
// reading order; the pieces on the grid, one of each area's colour, are
// elsewhere.
LevelSketch FourPieceLevel()
{
    LevelSketch level;
    level.pieces = {"", "", "", "", "....EEEE", "FF.GGGGH"};
    level.defs = {{'E', 1, 8}, {'G', 2, 8}, {'F', 3, 1}, {'H', 4, 0}};
    level.solution = {"AAAABB", "CCCC", "D"};
    level.targets = {"111133", "2222", "4"};
    return level;
}

}  // namespace

TEST_F(Hints, LargestFirstAndLaterAmongEqualSizes)
{
    auto board = Play(FourPieceLevel());
    // C and A both have four cells, and C, met later, goes first. The single cell D is not queued
    // at all.
    EXPECT_EQ(Ids(board->mHints), (std::vector<int>{PieceId('C'), PieceId('A'), PieceId('B')}));
    EXPECT_TRUE(board->mRevealedHints.IsEmpty());
    EXPECT_EQ(board->mHintHighlight, 255) << "no highlight running at load";
}

TEST_F(Hints, ShowingAHintRevealsItsAreaOnTheMap)
{
    auto board = Play(FourPieceLevel());
    board->ShowHint();
    EXPECT_EQ(Ids(board->mRevealedHints), std::vector<int>{PieceId('C')});
    EXPECT_EQ(Ids(board->mHints), (std::vector<int>{PieceId('A'), PieceId('B')}));
    EXPECT_EQ(board->mHintColour, 2);
    // Twice 8 is a 16-pixel cell, and 0 and 3 are C's first and last columns: 8 * 3 + 8 = 32 is
    // the middle of its 64-pixel width.
    EXPECT_EQ(board->mHintX, 818 + 8 * (0 + 3) + 8);
    EXPECT_EQ(board->mHintY, 77 + 8 * (1 + 1) + 8);
    EXPECT_EQ(board->mHintHighlight, 0);
    EXPECT_EQ(board->mHintsUsed, 1);
    EXPECT_EQ(gPlayerProfile.TotalHints(), 1);
}

TEST_F(Hints, PiecesAlreadyInPlaceAreSkippedButTheLastHintIsAlwaysGiven)
{
    LevelSketch level = FourPieceLevel();
    // G lies exactly on C's area and F on B's; E covers A's area and more.
    level.pieces = {"EEEEFF", "GGGG", "", "", "", "H"};
    level.defs = {{'E', 1, 8}, {'G', 2, 8}, {'F', 3, 1}, {'H', 4, 0}};
    // With four cells E would match A's area exactly, A would be skipped too, and the first hint
    // would be B.
    auto board = Play(level);
    // E has only four cells; make it a five-cell piece that spills out.
    board->mGrid[0][2].piece = PieceId('E');

    board->ShowHint();
    EXPECT_EQ(board->mRevealedHints.First(), PieceId('A')) << "C is in place, A is not";
    EXPECT_EQ(board->mHintType, 0) << "no grid piece carries A's id";
    board->ShowHint();
    EXPECT_EQ(board->mRevealedHints.First(), PieceId('B')) << "everything before the last is in place";
    board->ShowHint();
    EXPECT_EQ(board->mRevealedHints.First(), PieceId('C')) << "the one hint left, though in place";
    EXPECT_TRUE(board->mHints.IsEmpty());
    // With the queue empty a further call changes neither the revealed list nor the profile's
    // total.
    board->ShowHint();
    EXPECT_EQ(board->mRevealedHints.Count(), 3);
    EXPECT_EQ(gPlayerProfile.TotalHints(), 3);
}

TEST_F(Hints, HintTypeIsThatOfThePieceCarryingTheSolutionId)
{
    LevelSketch level;
    level.pieces = {"..AA"};
    level.defs = {{'A', 1, 1}};
    level.solution = {"AA"};
    level.targets = {"11"};
    auto board = Play(level);
    board->ShowHint();
    EXPECT_EQ(board->mHintType, 1);
    EXPECT_EQ(board->mHintColour, 1);
}

TEST_F(Hints, RevealedFlagsShowHintsFromTheStart)
{
    LevelSketch level = FourPieceLevel();
    level.revealed = {"r....r", "", "r"};  // A twice, B, and the single cell D
    auto board = Play(level);
    // The newest reveal stands first, so reading order A, B, D comes out reversed.
    EXPECT_EQ(Ids(board->mRevealedHints), (std::vector<int>{PieceId('D'), PieceId('B'), PieceId('A')}));
    EXPECT_EQ(Ids(board->mHints), std::vector<int>{PieceId('C')});
    EXPECT_EQ(board->mRevealedAtStart, 3);
    EXPECT_FALSE(board->mHintTutorial) << "the free-hint balloon has been seen";

    gPlayerProfile.SetHasSeenFreeHintTutorial(false);
    auto first = StartLevel(0);
    EXPECT_TRUE(first->mHintTutorial);
    EXPECT_EQ(first->mTutorialStep, 8);
    // Cell (4, 4) belongs to E, so the press does land on a piece.
    Press(*first, 4, 4);
    EXPECT_FALSE(first->mCarrying) << "the balloon holds the pieces";
}

/*
 * Tests the text form of a level and of star limits, and the step from a parsed level to a puzzle.
 * One small valid level feeds most of the tests: it is formatted and parsed back, damaged as text
 * to make the parser refuse it, or damaged in one cell to make BuildPuzzle refuse it. Parsing
 * checks the numbers as text, while BuildPuzzle checks that the cells make sense together.
 */
#include <gtest/gtest.h>

#include "tools/levels/LevelFile.h"
#include "tools/levels/Puzzle.h"

namespace levels {
namespace {

LevelFile TwoPieceLevel()
{
    LevelFile level;
    // Piece 1: a horizontal domino at (0, 0); piece 2: an obstacle at (3, 3).
    for (int cell : {CellAt(0, 0), CellAt(1, 0)}) level.cells[cell] = {1, 2, 1, 0, 0, 0};
    level.cells[CellAt(3, 3)] = {2, 6, 0, 7, 2, 0};
    // A target is stored as colour plus one, with 0 for none: the 3 here asks for colour 2, the
    // domino's own. The same rule gives the obstacle's colour 6 its target 7.
    for (int cell : {CellAt(5, 5), CellAt(6, 5)}) level.cells[cell] = {0, 0, 0, 3, 1, 1};
    level.notes = {{1, 0}};
    level.ignored = 1;
    level.solution = {{1, CellAt(5, 0)}, {1, CellAt(5, 5)}};
    return level;
}

TEST(LevelFile, FormatsOneCellALineAndParsesBack)
{
    const LevelFile level = TwoPieceLevel();
    const std::string text = FormatLevel(level);
    std::string error;
    EXPECT_TRUE(CheckCellLines(text, &error)) << error;
    LevelFile back;
    ASSERT_TRUE(ParseLevel(text, &back, &error)) << error;
    for (int cell = 0; cell < kCells; ++cell) {
        EXPECT_EQ(back.cells[cell].piece, level.cells[cell].piece);
        EXPECT_EQ(back.cells[cell].target, level.cells[cell].target);
        EXPECT_EQ(back.cells[cell].revealed, level.cells[cell].revealed);
    }
    ASSERT_EQ(back.solution.size(), 2u);
    EXPECT_EQ(back.solution[1].cell, CellAt(5, 5));
    EXPECT_EQ(back.ignored, 1);
    // Line breaks mean nothing to the board's reader.
    std::string oneLine = text;
    // Spaces keep the numbers apart, so only the line layout is lost: ParseLevel still accepts the
    // text, but CheckCellLines, which insists on the layout, does not.
    for (char& c : oneLine) c = c == '\n' ? ' ' : c;
    EXPECT_TRUE(ParseLevel(oneLine, &back, &error)) << error;
    EXPECT_FALSE(CheckCellLines(oneLine, &error));
}

TEST(LevelFile, RejectsWhatTheGameWouldReadAsZeros)
{
    const std::string good = FormatLevel(TwoPieceLevel());
    struct Case {
        const char* what;
        std::string text;
    };
    const Case cases[] = {
        {"cut short", good.substr(0, good.size() / 2)},
        {"letters in a number", "12abc " + good},
        {"a plus sign", "+" + good},
        {"text after the solution", good + "7\n"},
    };
    for (const Case& c : cases) {
        LevelFile level;
        // Declared inside the loop so that a message left by an earlier case cannot satisfy the
        // check below.
        std::string error;
        EXPECT_FALSE(ParseLevel(c.text, &level, &error)) << c.what;
        EXPECT_FALSE(error.empty()) << c.what;
    }
}

TEST(LevelFile, CountsRunsOfOnePieceOnce)
{
    // A run ends when the piece changes: 3, 3, 5, 3 makes three runs, and piece 3 counts again
    // when it returns after piece 5.
    EXPECT_EQ(SolutionRuns({{3, 10}, {3, 18}, {5, 2}, {3, 18}}), 3);
    EXPECT_EQ(SolutionRuns({}), 0);
}

TEST(LevelFile, StarLinesRoundTrip)
{
    std::vector<StarLine> lines;
    std::string error;
    ASSERT_TRUE(ParseStars("e1 30 25\n# a comment\nx40 9 6\n", &lines, &error)) << error;
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].letter, 'e');
    EXPECT_EQ(lines[0].level, 1);
    EXPECT_EQ(lines[0].silver, 30);
    EXPECT_EQ(lines[0].gold, 25);
    // The comment line is dropped on parsing, so it does not come back in the output.
    EXPECT_EQ(FormatStars(lines), "e1 30 25\nx40 9 6\n");
    EXPECT_FALSE(ParseStars("n3 12\n", &lines, &error));
}

TEST(Puzzle, BuildsPiecesAndRefusesBrokenOnes)
{
    Puzzle puzzle;
    std::string error;
    ASSERT_TRUE(BuildPuzzle(TwoPieceLevel(), &puzzle, &error)) << error;
    // The obstacle is kept as a bit in the obstacles mask and not as a piece, which leaves only
    // the domino.
    ASSERT_EQ(puzzle.pieces.size(), 1u);
    EXPECT_EQ(puzzle.pieces[0].anchor, CellAt(0, 0));
    EXPECT_EQ(puzzle.obstacles, Bit(CellAt(3, 3)));
    EXPECT_EQ(puzzle.target[CellAt(3, 3)], 7);
    EXPECT_EQ(puzzle.targetMask[2], Bit(CellAt(5, 5)) | Bit(CellAt(6, 5)));

    struct Case {
        const char* what;
        int cell;
        CellRecord record;
    };
    const Case cases[] = {
        {"a domino cell torn away", CellAt(1, 0), {0, 0, 0, 0, 0, 0}},
        {"a colour out of range", CellAt(1, 0), {1, 7, 1, 0, 0, 0}},
        {"a type out of range", CellAt(1, 0), {1, 2, 21, 0, 0, 0}},
        {"two colours in one piece", CellAt(1, 0), {1, 3, 1, 0, 0, 0}},
        {"an obstacle without its 7", CellAt(3, 3), {2, 6, 0, 0, 0, 0}},
        {"a 7 on a jewel", CellAt(1, 0), {1, 2, 1, 7, 0, 0}},
        {"a revealed hint outside the solution", CellAt(4, 4), {0, 0, 0, 0, 0, 1}},
    };
    for (const Case& c : cases) {
        // Each case starts from a fresh valid level, so the one replaced cell is the sole reason
        // for refusal.
        LevelFile level = TwoPieceLevel();
        level.cells[c.cell] = c.record;
        EXPECT_FALSE(BuildPuzzle(level, &puzzle, &error)) << c.what;
    }
}

TEST(Puzzle, NormalisesTargetsAsTheProfileDoes)
{
    // The cell's colour decides about 7: colour 6 gets it even when 0 is stored, and a jewel loses
    // it. BuildPuzzle refuses both of these mismatches instead of mending them.
    EXPECT_EQ(NormalisedTarget({4, 6, 0, 0, 0, 0}), 7);
    EXPECT_EQ(NormalisedTarget({1, 2, 1, 7, 0, 0}), 0);
    EXPECT_EQ(NormalisedTarget({0, 0, 0, 4, 0, 0}), 4);
}

}  // namespace
}  // namespace levels

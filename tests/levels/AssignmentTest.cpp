/*
 * Tests the search for the cheapest assignment of rows to distinct columns: against a greedy
 * choice, against brute force, and on tables with no solution, where the result is empty.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "tools/levels/Assignment.h"

namespace levels {
namespace {

// Adds up the cost of a choice, where chosen[r] is the column taken by row r.
double Total(const std::vector<std::vector<double>>& cost, const std::vector<int>& chosen)
{
    double total = 0;
    for (size_t r = 0; r < chosen.size(); ++r) total += cost[r][chosen[r]];
    return total;
}

TEST(Assignment, FindsTheCheapestWayAndNotTheGreedyOne)
{
    // Greedy row by row would give row 0 column 0 (1) and leave row 1 with 9.
    const std::vector<std::vector<double>> cost = {{1, 2, 9}, {2, 9, 9}};
    // Row 0 gives up column 0 and takes 2, so row 1 can take 2 as well: 4 in total against 1 + 9 =
    // 10.
    const std::vector<int> chosen = CheapestAssignment(cost);
    ASSERT_EQ(chosen.size(), 2u);
    EXPECT_EQ(chosen[0], 1);
    EXPECT_EQ(chosen[1], 0);
    EXPECT_EQ(Total(cost, chosen), 4);
}

TEST(Assignment, MatchesEveryPermutationOnASmallTable)
{
    const std::vector<std::vector<double>> cost = {{7, 3, 8, 2, 6}, {4, 9, 1, 5, 7}, {6, 2, 7, 3, 8}, {5, 8, 3, 9, 1}};
    std::vector<int> cols = {0, 1, 2, 3, 4};
    double best = 1e9;
    do {
        // Only the first four columns of each permutation are used. The 120 orders of five columns
        // thus cover every way to place four rows.
        best = std::min(best, Total(cost, std::vector<int>(cols.begin(), cols.begin() + 4)));
    } while (std::next_permutation(cols.begin(), cols.end()));
    const std::vector<int> chosen = CheapestAssignment(cost);
    ASSERT_EQ(chosen.size(), 4u);
    // Compares totals rather than columns, so a tie between two choices would not matter.
    EXPECT_EQ(Total(cost, chosen), best);
}

TEST(Assignment, RefusesWhatCannotBeDone)
{
    EXPECT_TRUE(CheapestAssignment({{1}, {2}}).empty()) << "more rows than columns";
    // Both rows can only take column 0.
    EXPECT_TRUE(CheapestAssignment({{1, kForbidden}, {2, kForbidden}}).empty());
    EXPECT_TRUE(CheapestAssignment({}).empty());
    // Row 0 can only take column 1, which leaves column 0 for row 1.
    const std::vector<int> forced = CheapestAssignment({{kForbidden, 5}, {1, 2}});
    EXPECT_EQ(forced, (std::vector<int>{1, 0}));
}

}  // namespace
}  // namespace levels

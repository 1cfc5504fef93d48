#pragma once
// The cheapest way to give every row of a cost table its own column.
#include <vector>

namespace levels {

// Costs of kForbidden (or more) may not be chosen.
constexpr double kForbidden = 1e18;

// For each row, the column it gets, no column twice, with the least total
// cost; empty when there are more rows than columns or no way avoids a
// forbidden cost. Every row has the same number of columns.
std::vector<int> CheapestAssignment(const std::vector<std::vector<double>>& cost);

}  // namespace levels

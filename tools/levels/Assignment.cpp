/*
 * Places the rows one at a time, and a row once placed keeps some column, though a later row may
 * push it to another. For each new row a search spreads from column to column until it reaches a
 * free one. The path is then walked backwards to shift the rows along it. Forbidden costs are
 * tested only at the end.
 */
#include "tools/levels/Assignment.h"

#include <algorithm>
#include <limits>

namespace levels {

// The Hungarian method with row and column potentials: each row in turn is
// added along a cheapest augmenting path of reduced costs.
std::vector<int> CheapestAssignment(const std::vector<std::vector<double>>& cost)
{
    const int rows = static_cast<int>(cost.size());
    if (rows == 0) return {};
    const int cols = static_cast<int>(cost[0].size());
    if (rows > cols) return {};
    const double infinity = std::numeric_limits<double>::infinity();
    // 1-based, with row and column 0 as the starting point of each path.
    std::vector<double> rowPotential(rows + 1, 0), colPotential(cols + 1, 0);
    std::vector<int> rowOfCol(cols + 1, 0), way(cols + 1, 0);
    for (int r = 1; r <= rows; ++r) {
        rowOfCol[0] = r;
        int col = 0;
        std::vector<double> least(cols + 1, infinity);
        std::vector<bool> used(cols + 1, false);
        do {
            used[col] = true;
            const int row = rowOfCol[col];
            double delta = infinity;
            int next = 0;
            for (int c = 1; c <= cols; ++c) {
                if (used[c]) continue;
                const double reduced = cost[row - 1][c - 1] - rowPotential[row] - colPotential[c];
                if (reduced < least[c]) {
                    least[c] = reduced;
                    way[c] = col;
                }
                if (least[c] < delta) {
                    delta = least[c];
                    next = c;
                }
            }
            // A free column is always left, so this happens only when no remaining cost is finite;
            // kForbidden itself is finite and passes.
            if (next == 0) return {};
            for (int c = 0; c <= cols; ++c) {
                if (used[c]) {
                    // Row up and column down by the same delta leaves pairs already made at the
                    // same reduced cost.
                    rowPotential[rowOfCol[c]] += delta;
                    colPotential[c] -= delta;
                } else {
                    least[c] -= delta;
                }
            }
            col = next;
        } while (rowOfCol[col] != 0);
        // On a path 0, 2, 5, column 5 takes the row of column 2, which then takes the new row from
        // column 0.
        do {
            const int previous = way[col];
            rowOfCol[col] = rowOfCol[previous];
            col = previous;
        } while (col != 0);
    }
    std::vector<int> colOfRow(rows, -1);
    for (int c = 1; c <= cols; ++c) {
        if (rowOfCol[c] > 0) colOfRow[rowOfCol[c] - 1] = c - 1;
    }
    for (int r = 0; r < rows; ++r) {
        if (cost[r][colOfRow[r]] >= kForbidden) return {};
    }
    return colOfRow;
}

}  // namespace levels

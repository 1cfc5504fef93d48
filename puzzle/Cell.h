#pragma once

#include <cstdint>

// The grid is 8 columns by 6 rows; a cell index is x + 8 * y.
constexpr int kGridWidth = 8;
constexpr int kGridHeight = 6;
constexpr int kGridCells = kGridWidth * kGridHeight;
// A cell is 96 x 96 board pixels; the board's pixel origin lies at (27, 27)
// on the screen.
constexpr int kCellSize = 96;
constexpr int kBoardOriginX = 27;
constexpr int kBoardOriginY = 27;

// Cell colours: 0..5 are the six jewels, 6 an obstacle that never moves,
// links or merges.
constexpr int kJewelColours = 6;
constexpr int kObstacleColour = 6;

// Link directions, in the order the links are stored.
enum Direction { kUp = 0, kDown = 1, kLeft = 2, kRight = 3 };
constexpr int kDirections = 4;
constexpr int kDirectionDX[kDirections] = {0, 0, -1, 1};
constexpr int kDirectionDY[kDirections] = {-1, 1, 0, 0};
constexpr Direction kOpposite[kDirections] = {kDown, kUp, kRight, kLeft};

inline bool InsideGrid(int x, int y) { return x >= 0 && x < kGridWidth && y >= 0 && y < kGridHeight; }

// One position of the grid and what lies on it.
struct Cell {
    int32_t colour;            // jewel 0..5 or obstacle 6; 0 when empty
    int32_t piece;             // id of the covering piece, 0 = empty
    int32_t type;              // shape number of that piece
    uint8_t link[kDirections]; // 1 when the neighbour belongs to the same piece (after completion: a merged neighbour)
    float linkDelay[kDirections]; // steps before a border made by merging starts to fade
    float linkFade[kDirections];  // 0..1 progress of a merged border, 1 = joined
    float linkGlow[kDirections];  // the glow drawn with a merging border
    float centreGlow, centreFade; // the same two for the centre of a 2 x 2 block
    uint8_t mark;              // flood-fill mark used when a piece is lifted

    // The values of an empty cell: every cell a piece leaves goes back to them.
    void Reset()
    {
        colour = 0;
        piece = 0;
        type = 0;
        for (int d = 0; d < kDirections; ++d) {
            link[d] = 0;
            linkDelay[d] = 0;
            linkFade[d] = 1.0f;
            linkGlow[d] = 1.0f;
        }
        centreGlow = 0;
        centreFade = 0;
        mark = 0;
    }
};

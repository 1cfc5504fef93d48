#pragma once

// What a level is made of, for every layer that reads or writes one: the
// grid of 8 columns by 6 rows (a cell index is x + 8 * y), its four
// directions, the six jewel colours and the obstacle, the 21 piece shapes,
// and the test of a cell's piece that every reader of a level or a saved
// game applies.

constexpr int kGridWidth = 8;
constexpr int kGridHeight = 6;
constexpr int kGridCells = kGridWidth * kGridHeight;

inline bool InsideGrid(int x, int y)
{
    return x >= 0 && x < kGridWidth && y >= 0 && y < kGridHeight;
}

// Link directions, in the order the links are stored.
enum Direction { kUp = 0, kDown = 1, kLeft = 2, kRight = 3 };
constexpr int kDirections = 4;
constexpr int kDirectionDX[kDirections] = {0, 0, -1, 1};
constexpr int kDirectionDY[kDirections] = {-1, 1, 0, 0};
constexpr Direction kOpposite[kDirections] = {kDown, kUp, kRight, kLeft};

// Cell colours: 0..5 are the six jewels, 6 an obstacle that never moves,
// links or merges.
constexpr int kJewelColours = 6;
constexpr int kObstacleColour = 6;

// The shapes are numbered 0..20.
constexpr int kPieceTypeCount = 21;

// The shapes row by row from the top, '#' occupied, anchored at the top-left
// corner of the 4 x 4 box; the board, the level tools and the asset
// generator read this one table.
inline constexpr const char* kPieceShapeRows[kPieceTypeCount][3] = {
    {"#", nullptr, nullptr},   {"##", nullptr, nullptr}, {"#", "#", nullptr},     {"#.", "##", nullptr},
    {"##", ".#", nullptr},     {"##", "#.", nullptr},    {".#", "##", nullptr},   {"##", "##", nullptr},
    {"###", nullptr, nullptr}, {"#", "#", "#"},          {"###", ".#.", nullptr}, {".#", "##", ".#"},
    {".#.", "###", nullptr},   {"#.", "##", "#."},       {".#.", "###", ".#."},   {"###", "###", nullptr},
    {"##", "##", "##"},        {"#.", "##", ".#"},       {".##", "##.", nullptr}, {".#", "##", "#."},
    {"##.", ".##", nullptr},
};

// Piece ids above this are damaged data; real levels count their pieces in
// tens.
constexpr int kMaxPieceId = 99999;

// A cell holds nothing (piece 0) or a piece of a known id, colour and shape.
inline bool IsValidPiece(int piece, int colour, int type)
{
    if (piece == 0) return true;
    return piece > 0 && piece <= kMaxPieceId && colour >= 0 && colour <= kObstacleColour && type >= 0 &&
           type < kPieceTypeCount;
}

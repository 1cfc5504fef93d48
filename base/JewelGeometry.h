#pragma once

// Where the jewel sprites stand in a board cell, written once for the
// board's drawing and for the asset generator, which cuts the sprites so
// that the pieces close up without gaps. Offsets are from the cell's
// top-left corner, in board pixels; the sprites' own sizes are the
// generator's and the board reads them from the pictures.
namespace jewelgeo {

constexpr int kCell = 96;  // a board cell
constexpr int kInset = 7;  // a jewel's gap to its cell's edges: joins and near corners start here

// The join to the left neighbour, of half width halfWidth: its x.
constexpr int JoinLeftX(int halfWidth, int colour)
{
    return -halfWidth + 3 + (colour == 3 ? 3 : 0);
}
// The join to the neighbour above, of half height halfHeight: its y.
constexpr int JoinUpY(int halfHeight, int colour)
{
    return -halfHeight + ((colour == 0 || colour == 2) ? 6 : 4);
}
// A right or bottom inner corner of that size: its x or y.
constexpr int FarCorner(int size)
{
    return kCell + 1 - size;
}
// The centre piece of a 2 x 2 block, from its top-left cell.
constexpr int kMiddleOffset = kCell / 2 + 1;
// The obstacle's picture.
constexpr int kObstacleInset = 9;

}  // namespace jewelgeo

#pragma once

#include "base/Rect.h"

// One named rectangle of an atlas image, with its own grid of cels.
class AtlasPiece {
public:
    AtlasPiece();
    // Copies name and rectangle; grid 1 x 1, cel size = the rectangle's size.
    explicit AtlasPiece(const AtlasPiece* other);

    // Copies at most 63 characters.
    void SetName(const char* name);
    // Sets the rectangle; grid 1 x 1, cel size = its size truncated.
    void SetRect(const Rect& rect);

    // cel width = (int)(rectangle width / n); n of 0 or less gives 0.
    void SetCols(int n);
    void SetRows(int n);

    // Cel number cel (row-major) for 0 <= cel < columns * rows, else the
    // whole rectangle.
    Rect GetCelRect(int cel) const;
    Rect GetCelRect(int col, int row) const;

    char mName[64];
    Rect mRect;
    int mCols, mRows;
    int mCelWidth, mCelHeight;
};

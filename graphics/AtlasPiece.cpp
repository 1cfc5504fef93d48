/*
 * Cuts an atlas rectangle into equal cels and turns a cel number, or a column and row, into image
 * coordinates. SetRect resets the grid to one cel, so SetCols and SetRows have to follow it.
 */
#include "graphics/AtlasPiece.h"

#include <cstdio>

AtlasPiece::AtlasPiece() : mName{}, mRect{0, 0, 0, 0}, mCols(1), mRows(1), mCelWidth(0), mCelHeight(0) {}

AtlasPiece::AtlasPiece(const AtlasPiece* other) : AtlasPiece()
{
    if (!other) return;
    SetName(other->mName);
    SetRect(other->mRect);
}

void AtlasPiece::SetName(const char* name)
{
    snprintf(mName, sizeof mName, "%s", name ? name : "");
}

void AtlasPiece::SetRect(const Rect& rect)
{
    mRect = rect;
    mCols = mRows = 1;
    mCelWidth = static_cast<int>(rect.w);
    mCelHeight = static_cast<int>(rect.h);
}

void AtlasPiece::SetCols(int n)
{
    mCols = n;
    mCelWidth = n > 0 ? static_cast<int>(mRect.w / n) : 0;
}

void AtlasPiece::SetRows(int n)
{
    mRows = n;
    mCelHeight = n > 0 ? static_cast<int>(mRect.h / n) : 0;
}

Rect AtlasPiece::GetCelRect(int cel) const
{
    // Testing mCols first keeps the % and / below from dividing by zero; with 4 columns and 2
    // rows, cel 6 is column 2, row 1.
    if (mCols <= 0 || cel < 0 || cel >= mCols * mRows) return mRect;
    return GetCelRect(cel % mCols, cel / mCols);
}

Rect AtlasPiece::GetCelRect(int col, int row) const
{
    if (col < 0 || col >= mCols || row < 0 || row >= mRows) return mRect;
    return Rect{mRect.x + static_cast<float>(mCelWidth * col), mRect.y + static_cast<float>(mCelHeight * row),
                static_cast<float>(mCelWidth), static_cast<float>(mCelHeight)};
}

#pragma once

#include <vector>

namespace platform {

// Hands out rectangles of a width x height area and takes them back, for
// pictures that share one texture. The free space is kept as the largest
// free rectangles there are (they may overlap each other); a rectangle goes
// where it reaches least far up (y grows from the area's first row), then
// furthest left, so that what is in use stays in a corner of the area as
// small as it can be, and a page's texture need only be that large
// (TexturePage.h). Space given back is free again at once, whatever lies
// around it.
class RectPacker {
public:
    struct Size {
        int w, h;
    };
    struct Corner {
        int x, y;
    };

    RectPacker(int width, int height);

    // A free w x h rectangle; false when there is none.
    bool Allocate(int w, int h, int* x, int* y);
    // Gives back a rectangle Allocate handed out, by its corner.
    void Free(int x, int y);

    // Places rectangles of these sizes in an empty area all at once: the
    // tallest first, in the width (no wider than the area) that leaves the
    // smallest corner in use. corners gets theirs in the order given. False,
    // with nothing placed, when they do not all fit or the area is not empty.
    bool AllocateAll(const std::vector<Size>& sizes, std::vector<Corner>* corners);

    bool IsEmpty() const { return mUsed.empty(); }
    int Width() const { return mWidth; }
    int Height() const { return mHeight; }
    // The corner of the area in use: right of and above every rectangle
    // handed out.
    int UsedWidth() const;
    int UsedHeight() const;
    // Keeps the area to width x height from now on, no smaller than what
    // is in use; false (nothing changed) when that would cut into it.
    bool Limit(int width, int height);
    // Texels handed out and not given back.
    long long UsedArea() const;

private:
    struct Rect {
        int x, y, w, h;
    };

    void Take(const Rect& r);
    // Cuts every free rectangle that overlaps r into the parts beside it.
    void CutFree(const Rect& r);
    void DropContainedFree();
    // The free rectangles of the area less what is in use.
    void RebuildFree();

    int mWidth, mHeight;
    std::vector<Rect> mUsed;
    std::vector<Rect> mFree;
};

}  // namespace platform

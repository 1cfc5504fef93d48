#pragma once

#include <vector>

namespace platform {

// Hands out rectangles of a width x height area and takes them back, for
// pictures that share one texture. The area is cut into shelves, horizontal
// strips as high as the first rectangle put on them; a shelf is filled from
// the left, and a rectangle goes onto the shelf whose height it wastes least.
// Space given back is used again; shelves that become empty at the top are
// removed, and empty neighbours merge, so screens that come and go do not
// use the area up.
class ShelfPacker {
public:
    ShelfPacker(int width, int height);

    // A free w x h rectangle; false when there is none.
    bool Allocate(int w, int h, int* x, int* y);
    // Gives back a rectangle Allocate handed out, by its corner.
    void Free(int x, int y);

    bool IsEmpty() const { return mShelves.empty(); }
    int Width() const { return mWidth; }
    int Height() const { return mHeight; }
    // Texels handed out and not given back.
    long long UsedArea() const { return mUsedArea; }

private:
    struct Span {
        int x, w;
        int h;  // of the rectangle; 0 while the span is free
    };
    struct Shelf {
        int y, h;
        std::vector<Span> spans;  // left to right, covering the whole width

        bool IsEmpty() const { return spans.size() == 1 && spans[0].h == 0; }
    };

    // The free span on shelf s that a w x h rectangle fits best; -1 if none.
    static int FreeSpanFor(const Shelf& s, int w, int h);
    void Take(Shelf& s, int span, int w, int h, int* x, int* y);
    int Top() const { return mShelves.empty() ? 0 : mShelves.back().y + mShelves.back().h; }
    void MergeEmptyShelves();

    int mWidth, mHeight;
    std::vector<Shelf> mShelves;  // by y, touching each other from y = 0
    long long mUsedArea = 0;
};

}  // namespace platform

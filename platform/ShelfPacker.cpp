/*
 * Places rectangles on shelves and keeps each shelf as a row of spans, used or free. Allocate
 * looks for a span with FreeSpanFor and Take cuts the rectangle out of it; Free finds it again by
 * its corner, marks it free and joins it to its neighbours. No two free spans stay side by side,
 * so one span shows all the room there is at a place. MergeEmptyShelves does the same for whole
 * shelves.
 */
#include "platform/ShelfPacker.h"

#include <cstddef>

namespace platform {

ShelfPacker::ShelfPacker(int width, int height) : mWidth(width), mHeight(height) {}

// The leftmost free span that is wide enough wins, even when a narrower one follows.
int ShelfPacker::FreeSpanFor(const Shelf& s, int w, int h)
{
    if (h > s.h) return -1;
    for (std::size_t i = 0; i < s.spans.size(); ++i)
        if (s.spans[i].h == 0 && s.spans[i].w >= w) return static_cast<int>(i);
    return -1;
}

void ShelfPacker::Take(Shelf& s, int span, int w, int h, int* x, int* y)
{
    Span& free = s.spans[span];
    *x = free.x;
    *y = s.y;
    // The rectangle takes the left end: 20 taken from a span at 10 of width 50 leaves a free one
    // at 30 of width 30.
    const Span rest{free.x + w, free.w - w, 0};
    free.w = w;
    free.h = h;
    if (rest.w > 0) s.spans.insert(s.spans.begin() + span + 1, rest);
    mUsedArea += static_cast<long long>(w) * h;
}

bool ShelfPacker::Allocate(int w, int h, int* x, int* y)
{
    if (w <= 0 || h <= 0 || w > mWidth || h > mHeight) return false;

    // A shelf in use whose height fits best, and the lowest empty shelf
    // that is high enough.
    int best = -1, bestSpan = -1, emptyShelf = -1;
    for (std::size_t i = 0; i < mShelves.size(); ++i) {
        const Shelf& s = mShelves[i];
        const int span = FreeSpanFor(s, w, h);
        if (span < 0) continue;
        if (s.IsEmpty()) {
            if (emptyShelf < 0) emptyShelf = static_cast<int>(i);
        } else if (best < 0 || s.h < mShelves[best].h) {
            best = static_cast<int>(i);
            bestSpan = span;
        }
    }
    // Up to a quarter of the height wasted is a good enough fit.
    if (best >= 0 && (mShelves[best].h - h) * 4 <= h) {
        // For a height of 20, a shelf of 25 still passes (5 * 4 <= 20) and one of 26 does not.
        Take(mShelves[best], bestSpan, w, h, x, y);
        return true;
    }
    if (emptyShelf >= 0) {
        // The empty shelf becomes as high as the rectangle; the rest of it
        // stays an empty shelf of its own.
        Shelf& s = mShelves[emptyShelf];
        if (s.h > h) {
            Shelf rest{s.y + h, s.h - h, {Span{0, mWidth, 0}}};
            s.h = h;
            // Inserting may move the shelves in memory, so s must not be used after this; Take
            // gets its shelf by index.
            mShelves.insert(mShelves.begin() + emptyShelf + 1, rest);
        }
        Take(mShelves[emptyShelf], 0, w, h, x, y);
        return true;
    }
    if (Top() + h <= mHeight) {
        mShelves.push_back(Shelf{Top(), h, {Span{0, mWidth, 0}}});
        Take(mShelves.back(), 0, w, h, x, y);
        return true;
    }
    // Only when no empty or new shelf can be had does a poor fit waste the height.
    if (best >= 0) {
        Take(mShelves[best], bestSpan, w, h, x, y);
        return true;
    }
    return false;
}

void ShelfPacker::Free(int x, int y)
{
    for (Shelf& s : mShelves) {
        if (s.y != y) continue;
        for (std::size_t i = 0; i < s.spans.size(); ++i) {
            Span& span = s.spans[i];
            if (span.x != x || span.h == 0) continue;
            mUsedArea -= static_cast<long long>(span.w) * span.h;
            span.h = 0;
            // Join the free neighbours.
            if (i + 1 < s.spans.size() && s.spans[i + 1].h == 0) {
                span.w += s.spans[i + 1].w;
                s.spans.erase(s.spans.begin() + i + 1);
            }
            // The right neighbour went first, so i still names this span here.
            if (i > 0 && s.spans[i - 1].h == 0) {
                s.spans[i - 1].w += s.spans[i].w;
                s.spans.erase(s.spans.begin() + i);
            }
            // Merging may erase s, so the loop over the shelves must end right after it.
            if (s.IsEmpty()) MergeEmptyShelves();
            return;
        }
        return;
    }
}

void ShelfPacker::MergeEmptyShelves()
{
    for (std::size_t i = 0; i + 1 < mShelves.size();) {
        if (mShelves[i].IsEmpty() && mShelves[i + 1].IsEmpty()) {
            // The index stays put after a merge, so a run of empty shelves of 10, 20 and 30 ends
            // as one of 60.
            mShelves[i].h += mShelves[i + 1].h;
            mShelves.erase(mShelves.begin() + i + 1);
        } else {
            ++i;
        }
    }
    while (!mShelves.empty() && mShelves.back().IsEmpty()) mShelves.pop_back();
}

}  // namespace platform

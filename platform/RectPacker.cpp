/*
 * Tracks which parts of an area are in use by two lists, one of used rectangles and one of the
 * largest free ones, where the second can always be worked out from the first. Handing out a
 * rectangle cuts it from the free list, while giving one back or shrinking the area computes that
 * list anew. Placing a whole set tries it on scratch packers of several widths and takes over only
 * the best result, so a failure changes nothing here.
 */
#include "platform/RectPacker.h"

#include <algorithm>
#include <cstddef>
#include <numeric>

namespace platform {

namespace {

// Widths tried when a whole set of rectangles is placed at once.
constexpr int kWidthStep = 64;

}  // namespace

RectPacker::RectPacker(int width, int height) : mWidth(width), mHeight(height)
{
    if (mWidth > 0 && mHeight > 0) mFree.push_back(Rect{0, 0, mWidth, mHeight});
}

bool RectPacker::Allocate(int w, int h, int* x, int* y)
{
    if (w <= 0 || h <= 0) return false;
    const Rect* best = nullptr;
    for (const Rect& f : mFree) {
        if (w > f.w || h > f.h) continue;
        if (!best || f.y < best->y || (f.y == best->y && f.x < best->x)) best = &f;
    }
    if (!best) return false;
    // The corner is copied before Take, which replaces mFree and so leaves best pointing at
    // nothing.
    const Rect r{best->x, best->y, w, h};
    Take(r);
    *x = r.x;
    *y = r.y;
    return true;
}

void RectPacker::Take(const Rect& r)
{
    mUsed.push_back(r);
    CutFree(r);
    DropContainedFree();
}

// The parts may overlap: a 30 x 20 r at the corner of a free 100 x 100 leaves {30, 0, 70, 100} and
// {0, 20, 100, 80}, which share 70 x 80. Rectangles that merely touch do not count as overlapping.
void RectPacker::CutFree(const Rect& r)
{
    std::vector<Rect> cut;
    cut.reserve(mFree.size() + 4);
    for (const Rect& f : mFree) {
        if (r.x >= f.x + f.w || r.x + r.w <= f.x || r.y >= f.y + f.h || r.y + r.h <= f.y) {
            cut.push_back(f);
            continue;
        }
        // The largest parts of f left, right, below and above r.
        if (r.x > f.x) cut.push_back(Rect{f.x, f.y, r.x - f.x, f.h});
        if (r.x + r.w < f.x + f.w) cut.push_back(Rect{r.x + r.w, f.y, f.x + f.w - r.x - r.w, f.h});
        if (r.y > f.y) cut.push_back(Rect{f.x, f.y, f.w, r.y - f.y});
        if (r.y + r.h < f.y + f.h) cut.push_back(Rect{f.x, r.y + r.h, f.w, f.y + f.h - r.y - r.h});
    }
    mFree.swap(cut);
}

void RectPacker::DropContainedFree()
{
    const auto inside = [](const Rect& a, const Rect& b) {
        return a.x >= b.x && a.y >= b.y && a.x + a.w <= b.x + b.w && a.y + a.h <= b.y + b.h;
    };
    std::vector<Rect> kept;
    kept.reserve(mFree.size());
    for (size_t i = 0; i < mFree.size(); ++i) {
        bool contained = false;
        for (size_t j = 0; j < mFree.size() && !contained; ++j) {
            if (i == j || !inside(mFree[i], mFree[j])) continue;
            // Of two equal rectangles the first is kept.
            const bool equal = inside(mFree[j], mFree[i]);
            // Without the index test two equal rectangles would drop each other and their space
            // would be lost.
            contained = !equal || j < i;
        }
        if (!contained) kept.push_back(mFree[i]);
    }
    mFree.swap(kept);
}

void RectPacker::RebuildFree()
{
    mFree.assign(1, Rect{0, 0, mWidth, mHeight});
    for (const Rect& r : mUsed) {
        CutFree(r);
        DropContainedFree();
    }
}

// Used rectangles never overlap, so the corner alone identifies one; an unknown corner changes
// nothing. Rebuilding lets the space join free neighbours, which adding the rectangle to mFree
// would not.
void RectPacker::Free(int x, int y)
{
    for (size_t i = 0; i < mUsed.size(); ++i) {
        if (mUsed[i].x != x || mUsed[i].y != y) continue;
        mUsed.erase(mUsed.begin() + static_cast<std::ptrdiff_t>(i));
        RebuildFree();
        return;
    }
}

bool RectPacker::AllocateAll(const std::vector<Size>& sizes, std::vector<Corner>* corners)
{
    if (!IsEmpty()) return false;
    std::vector<size_t> order(sizes.size());
    std::iota(order.begin(), order.end(), size_t{0});
    // Indices are sorted rather than sizes, so that each corner can be stored at its caller's
    // position.
    std::stable_sort(order.begin(), order.end(), [&sizes](size_t a, size_t b) {
        return sizes[a].h != sizes[b].h ? sizes[a].h > sizes[b].h : sizes[a].w > sizes[b].w;
    });
    int widest = 0;
    for (const Size& s : sizes) widest = std::max(widest, s.w);

    bool placed = false;
    long long bestArea = 0;
    RectPacker best(mWidth, mHeight);
    std::vector<Corner> bestCorners;
    // With an area 200 wide and a widest rectangle of 50, the widths tried are 200, 136 and 72.
    for (int width = mWidth; width >= widest; width -= kWidthStep) {
        RectPacker trial(width, mHeight);
        std::vector<Corner> at(sizes.size());
        bool all = true;
        for (size_t i : order)
            if (!trial.Allocate(sizes[i].w, sizes[i].h, &at[i].x, &at[i].y)) {
                all = false;
                break;
            }
        if (!all) continue;
        const long long area = static_cast<long long>(trial.UsedWidth()) * trial.UsedHeight();
        // On a tie the earlier, wider trial stays.
        if (!placed || area < bestArea) {
            placed = true;
            bestArea = area;
            best = trial;
            bestCorners = at;
        }
    }
    if (!placed) return false;
    // Only the used list is taken over: the trial's free list ends at its own width, while this
    // area may be wider.
    mUsed = best.mUsed;
    RebuildFree();
    *corners = bestCorners;
    return true;
}

int RectPacker::UsedWidth() const
{
    int right = 0;
    for (const Rect& r : mUsed) right = std::max(right, r.x + r.w);
    return right;
}

int RectPacker::UsedHeight() const
{
    int top = 0;
    for (const Rect& r : mUsed) top = std::max(top, r.y + r.h);
    return top;
}

bool RectPacker::Limit(int width, int height)
{
    // The area can shrink but never grow.
    if (width <= 0 || height <= 0 || width < UsedWidth() || height < UsedHeight() || width > mWidth || height > mHeight)
        return false;
    mWidth = width;
    mHeight = height;
    RebuildFree();
    return true;
}

long long RectPacker::UsedArea() const
{
    long long area = 0;
    for (const Rect& r : mUsed) area += static_cast<long long>(r.w) * r.h;
    return area;
}

}  // namespace platform

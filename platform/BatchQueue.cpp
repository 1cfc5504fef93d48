/*
 * Sorts incoming primitives into as few draw batches as their overlaps allow. Add measures a
 * primitive's box, asks BatchToJoin for a batch and has Append copy the vertices there, opening a
 * new batch when none will take them. Only the first mUsed entries of mBatches are live; those
 * beyond are emptied ones waiting for reuse.
 */
#include "platform/BatchQueue.h"

#include <algorithm>
#include <cstring>

namespace platform {

bool DrawState::SameAs(const DrawState& o) const
{
    if (texture != o.texture || scissorOn != o.scissorOn) return false;
    if (texelSize[0] != o.texelSize[0] || texelSize[1] != o.texelSize[1]) return false;
    if (memcmp(blend, o.blend, sizeof blend) != 0 || memcmp(mask, o.mask, sizeof mask) != 0) return false;
    // The box only matters while the test is on.
    return !scissorOn || memcmp(scissor, o.scissor, sizeof scissor) == 0;
}

void ClipBox::Take(const ClipBox& o)
{
    x0 = std::min(x0, o.x0);
    y0 = std::min(y0, o.y0);
    x1 = std::max(x1, o.x1);
    y1 = std::max(y1, o.y1);
}

bool BatchQueue::Reads(unsigned texture) const
{
    for (size_t i = 0; i < mUsed; ++i)
        if (mBatches[i].state.texture == texture) return true;
    return false;
}

void BatchQueue::SetMargin(float x, float y)
{
    mMarginX = x;
    mMarginY = y;
}

// Empties the vectors without freeing them. The stale bounds may stay, since Append overwrites
// them when a batch has no boxes.
void BatchQueue::Clear()
{
    for (size_t i = 0; i < mUsed; ++i) {
        mBatches[i].vertices.clear();
        mBatches[i].indices.clear();
        mBatches[i].boxes.clear();
        mBatches[i].groups.clear();
    }
    mUsed = 0;
}

// Walks from the newest batch back and keeps the earliest match reached. With batches A, B and a
// primitive of state A: if it misses everything in B, the walk reaches A and returns 0; if it
// overlaps something in B, the walk stops there and returns -1. A batch is considered before its
// overlap test, because joining the very batch that is overlapped still draws the primitive after
// its contents.
int BatchQueue::BatchToJoin(const DrawState& state, const ClipBox& box, int count) const
{
    if (!mReordering) {
        const int last = static_cast<int>(mUsed) - 1;
        const bool joins = last >= 0 && mBatches[last].state.SameAs(state) &&
                           mBatches[last].vertices.size() + count <= kMaxBatchVertices;
        return joins ? last : -1;
    }
    int chosen = -1, tested = 0;
    for (int k = static_cast<int>(mUsed) - 1; k >= 0; --k) {
        const Batch& b = mBatches[k];
        if (b.state.SameAs(state) && b.vertices.size() + count <= kMaxBatchVertices) chosen = k;
        // Joining an earlier batch would draw the primitive before this one.
        if (!SharesNothing(b, box, &tested)) break;
    }
    return chosen;
}

// The counter belongs to the caller and runs on across batches, so the limit holds for one
// primitive's whole search. Running out counts as sharing, which costs a batch but keeps the order
// right.
bool BatchQueue::SharesNothing(const Batch& b, const ClipBox& box, int* tested) const
{
    if (!b.bounds.Overlaps(box)) return true;
    for (size_t g = 0; g < b.groups.size(); ++g) {
        if (++*tested > kMaxLookBack) return false;
        if (!b.groups[g].Overlaps(box)) continue;
        // The last group may be part full: with 40 boxes, group 1 covers boxes 32 to 39.
        const size_t end = std::min(b.boxes.size(), (g + 1) * kGroupSize);
        for (size_t i = g * kGroupSize; i < end; ++i)
            if (++*tested > kMaxLookBack || b.boxes[i].Overlaps(box)) return false;
    }
    return true;
}

// Indices count from the batch's own first vertex. A fan of 5 at base 10 gives 10 11 12, 10 12 13
// and 10 13 14. Without fan, count must be 4, as the strip's indices reach base + 3.
void BatchQueue::Append(Batch& b, const BatchVertex* vertices, int count, bool fan, const ClipBox* box)
{
    const unsigned short base = static_cast<unsigned short>(b.vertices.size());
    b.vertices.insert(b.vertices.end(), vertices, vertices + count);
    if (fan) {
        for (int i = 1; i + 1 < count; ++i) {
            b.indices.push_back(base);
            b.indices.push_back(static_cast<unsigned short>(base + i));
            b.indices.push_back(static_cast<unsigned short>(base + i + 1));
        }
    } else {
        // The two triangles a strip of four makes, in the strip's own order.
        const unsigned short strip[6] = {0, 1, 2, 2, 1, 3};
        for (unsigned short index : strip) b.indices.push_back(static_cast<unsigned short>(base + index));
    }
    if (!box) return;
    if (b.boxes.empty())
        b.bounds = *box;
    else
        b.bounds.Take(*box);
    if (b.boxes.size() % kGroupSize == 0)
        b.groups.push_back(*box);
    else
        b.groups.back().Take(*box);
    b.boxes.push_back(*box);
}

bool BatchQueue::Add(const DrawState& state, const BatchVertex* vertices, int count, bool fan)
{
    if (count <= 0) return true;
    // Bounds are only needed to look back past other batches.
    ClipBox box{0, 0, 0, 0};
    if (mReordering) {
        box = ClipBox{vertices[0].x, vertices[0].y, vertices[0].x, vertices[0].y};
        for (int i = 1; i < count; ++i) box.Take(ClipBox{vertices[i].x, vertices[i].y, vertices[i].x, vertices[i].y});
        // Overlaps uses strict comparisons, so without the margin boxes that merely touch would
        // not count.
        box = ClipBox{box.x0 - mMarginX, box.y0 - mMarginY, box.x1 + mMarginX, box.y1 + mMarginY};
    }

    int k = BatchToJoin(state, box, count);
    if (k < 0) {
        if (mUsed == kMaxBatches) return false;
        if (mUsed == mBatches.size()) mBatches.emplace_back();
        k = static_cast<int>(mUsed++);
        mBatches[k].state = state;
    }
    Append(mBatches[k], vertices, count, fan, mReordering ? &box : nullptr);
    return true;
}

}  // namespace platform

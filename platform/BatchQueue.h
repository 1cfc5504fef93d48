#pragma once

#include <cstddef>
#include <vector>

namespace platform {

// What a batch is drawn with: texture (with one over its pixel size, for the
// shader), blend factors, scissor and colour mask.
struct DrawState {
    unsigned texture = 0;
    float texelSize[2] = {1, 1};
    unsigned blend[4] = {0x0302, 0x0303, 0x0302, 0x0303};  // source alpha, one minus source alpha
    bool scissorOn = false;
    int scissor[4] = {0, 0, 0, 0};
    bool mask[4] = {true, true, true, true};

    bool SameAs(const DrawState& o) const;
};

// One vertex as the shader takes it: clip-space position, colour, texel
// position relative to the picture's corner and whether to sample the
// nearest texel, the picture's corner in its texture and its size.
struct BatchVertex {
    float x, y;
    float r, g, b, a;
    float s, t;
    float nearest;
    float ox, oy;
    float w, h;
};

// A rectangle in clip space.
struct ClipBox {
    float x0, y0, x1, y1;

    bool Overlaps(const ClipBox& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
    void Take(const ClipBox& o);
};

// Primitives waiting to be drawn, gathered into batches of one state each,
// the batches in the order they are to be drawn. A primitive joins the
// earliest batch of its state that comes after every batch holding
// something it shares a pixel with: primitives that share no pixel may be
// drawn in either order, so the picture is the one drawing every primitive
// at once, in the order given, would make. Otherwise it starts a batch of
// its own at the end. (The earliest, so that pictures drawn one after
// another, each with parts of several states over each other, keep to one
// batch a state.)
class BatchQueue {
public:
    static constexpr int kMaxBatches = 16;
    // 16-bit indices.
    static constexpr size_t kMaxBatchVertices = 65535;
    // Off: a primitive joins only the latest batch, when it has its state.
    // Only while the queue is empty.
    void SetReordering(bool on) { mReordering = on; }

    // How far back a primitive looks, in bounds it must be tested against
    // (of primitives or of groups of them), before it settles for a batch of
    // its own.
    static constexpr int kMaxLookBack = 256;
    // Primitives one after another are tested as a group first: they tend
    // to lie close together, as the parts of one picture do.
    static constexpr size_t kGroupSize = 32;

    // How much a primitive's bounds grow on every side, in clip units: a
    // pixel or more, so that primitives that only touch count as sharing.
    void SetMargin(float x, float y);

    // A strip of four vertices or a fan of count. False, with nothing
    // queued, when a new batch is needed and there is no room for one: the
    // queue must be drawn first.
    bool Add(const DrawState& state, const BatchVertex* vertices, int count, bool fan);

    bool IsEmpty() const { return mUsed == 0; }
    // Whether a batch samples the texture.
    bool Reads(unsigned texture) const;
    int BatchCount() const { return static_cast<int>(mUsed); }

    // Calls draw(state, vertices, vertexCount, indices, indexCount) for
    // every batch, in order, and empties the queue.
    template <typename Draw>
    void Drain(Draw draw)
    {
        for (size_t i = 0; i < mUsed; ++i) {
            Batch& b = mBatches[i];
            draw(b.state, b.vertices.data(), static_cast<int>(b.vertices.size()), b.indices.data(),
                 static_cast<int>(b.indices.size()));
        }
        Clear();
    }
    void Clear();

private:
    struct Batch {
        DrawState state;
        std::vector<BatchVertex> vertices;
        std::vector<unsigned short> indices;
        std::vector<ClipBox> boxes;
        std::vector<ClipBox> groups;  // of kGroupSize boxes each, the last one filling
        ClipBox bounds;
    };

    // The batch the primitive may join, or -1.
    int BatchToJoin(const DrawState& state, const ClipBox& box, int count) const;
    // Whether the box shares no pixel with the batch's primitives; false
    // also once more than kMaxLookBack bounds have been tested.
    bool SharesNothing(const Batch& b, const ClipBox& box, int* tested) const;
    // box: the primitive's bounds, kept for looking back; null when the
    // queue does not reorder.
    static void Append(Batch& b, const BatchVertex* vertices, int count, bool fan, const ClipBox* box);

    std::vector<Batch> mBatches;  // kept between frames, so their storage is reused
    size_t mUsed = 0;
    float mMarginX = 0, mMarginY = 0;
    bool mReordering = true;
};

}  // namespace platform

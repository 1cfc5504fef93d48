#include "platform/BatchQueue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using platform::BatchQueue;
using platform::BatchVertex;
using platform::DrawState;

namespace {

DrawState Textured(unsigned texture)
{
    DrawState s;
    s.texture = texture;
    return s;
}

// A quad from (x0, y0) to (x1, y1) in clip units; its red channel tags it.
std::vector<BatchVertex> Quad(float x0, float y0, float x1, float y1, float tag)
{
    std::vector<BatchVertex> v(4);
    const float xs[4] = {x0, x1, x0, x1}, ys[4] = {y0, y0, y1, y1};
    for (int i = 0; i < 4; ++i) {
        v[i] = BatchVertex{};
        v[i].x = xs[i];
        v[i].y = ys[i];
        v[i].r = tag;
    }
    return v;
}

// The batches as "texture:tags", in drawing order.
std::vector<std::string> Drained(BatchQueue& q)
{
    std::vector<std::string> out;
    q.Drain([&](const DrawState& s, const BatchVertex* v, int count, const unsigned short*, int indexCount) {
        std::string text = std::to_string(s.texture) + ":";
        for (int i = 0; i < count; i += 4) text += std::to_string(static_cast<int>(v[i].r));
        EXPECT_EQ(indexCount, count / 4 * 6);
        out.push_back(text);
    });
    return out;
}

}  // namespace

TEST(BatchQueue, PrimitivesThatShareNoPixelJoinABatchOfTheirState)
{
    BatchQueue q;
    q.SetMargin(0.01f, 0.01f);
    // Buttons and their pictures side by side, one texture each, alternating.
    for (int i = 0; i < 4; ++i) {
        const float x = -0.9f + 0.4f * i;
        ASSERT_TRUE(q.Add(Textured(1), Quad(x, 0, x + 0.3f, 0.3f, 1 + 2 * i).data(), 4, false));
        ASSERT_TRUE(q.Add(Textured(2), Quad(x + 0.05f, 0.05f, x + 0.25f, 0.25f, 2 + 2 * i).data(), 4, false));
    }
    EXPECT_EQ(Drained(q), (std::vector<std::string>{"1:1357", "2:2468"}));
    EXPECT_TRUE(q.IsEmpty());
}

TEST(BatchQueue, APrimitiveNeverMovesBeforeOneItOverlaps)
{
    BatchQueue q;
    q.SetMargin(0.01f, 0.01f);
    ASSERT_TRUE(q.Add(Textured(1), Quad(0, 0, 0.5f, 0.5f, 1).data(), 4, false));
    ASSERT_TRUE(q.Add(Textured(2), Quad(0.4f, 0.4f, 0.9f, 0.9f, 2).data(), 4, false));
    ASSERT_TRUE(q.Add(Textured(1), Quad(0.8f, 0.8f, 1.0f, 1.0f, 3).data(), 4, false));  // on top of 2
    ASSERT_TRUE(q.Add(Textured(1), Quad(-1, -1, -0.9f, -0.9f, 4).data(), 4, false));    // clear of 2, 3: joins 1
    // Quads that only touch are kept in order too, by the margin.
    ASSERT_TRUE(q.Add(Textured(2), Quad(1.0f, 0.8f, 1.2f, 1.0f, 5).data(), 4, false));
    ASSERT_TRUE(q.Add(Textured(1), Quad(1.2f, 0.8f, 1.4f, 1.0f, 6).data(), 4, false));
    EXPECT_EQ(Drained(q), (std::vector<std::string>{"1:14", "2:2", "1:3", "2:5", "1:6"}));
}

TEST(BatchQueue, PicturesOfPartsOverEachOtherSideBySideKeepOneBatchAState)
{
    BatchQueue q;
    q.SetMargin(0.01f, 0.01f);
    // Each picture: a backing (texture 1), a label on it (2), a mark on the
    // label (1 again), the picture clear of its neighbours.
    for (int i = 0; i < 6; ++i) {
        const float x = -1 + 0.3f * i;
        ASSERT_TRUE(q.Add(Textured(1), Quad(x, 0, x + 0.25f, 0.25f, 3 * i).data(), 4, false));
        ASSERT_TRUE(q.Add(Textured(2), Quad(x + 0.05f, 0.05f, x + 0.15f, 0.15f, 3 * i + 1).data(), 4, false));
        ASSERT_TRUE(q.Add(Textured(1), Quad(x + 0.1f, 0.1f, x + 0.2f, 0.2f, 3 * i + 2).data(), 4, false));
    }
    const std::vector<std::string> batches = Drained(q);
    ASSERT_EQ(batches.size(), 3u);
    EXPECT_EQ(batches[0], "1:03691215");
    EXPECT_EQ(batches[1], "2:147101316");
    EXPECT_EQ(batches[2], "1:258111417");
}

TEST(BatchQueue, OtherStatesKeepTheirOwnBatches)
{
    BatchQueue q;
    DrawState additive = Textured(1);
    additive.blend[1] = 1;
    DrawState clipped = Textured(1);
    clipped.scissorOn = true;
    clipped.scissor[2] = clipped.scissor[3] = 10;
    DrawState otherBox = clipped;
    otherBox.scissor[0] = 5;
    const DrawState states[4] = {Textured(1), additive, clipped, otherBox};
    for (int i = 0; i < 8; ++i) {
        const float x = -1 + 0.2f * i;
        ASSERT_TRUE(q.Add(states[i % 4], Quad(x, 0, x + 0.1f, 0.1f, i).data(), 4, false));
    }
    EXPECT_EQ(q.BatchCount(), 4);
    // A scissor box that is off does not tell states apart.
    DrawState off = Textured(1);
    off.scissor[0] = 99;
    EXPECT_TRUE(off.SameAs(Textured(1)));
}

TEST(BatchQueue, FansAndAFullQueue)
{
    BatchQueue q;
    std::vector<BatchVertex> fan(6);
    for (int i = 0; i < 6; ++i) fan[i] = BatchVertex{};
    ASSERT_TRUE(q.Add(Textured(1), fan.data(), 6, true));
    int triangles = 0;
    q.Drain([&](const DrawState&, const BatchVertex*, int, const unsigned short*, int indexCount) {
        triangles = indexCount / 3;
    });
    EXPECT_EQ(triangles, 4);

    // Overlapping quads of ever new textures: one batch each until the queue
    // is full; then nothing is queued until it is drawn.
    for (int i = 0; i < BatchQueue::kMaxBatches; ++i)
        ASSERT_TRUE(q.Add(Textured(10 + i), Quad(0, 0, 1, 1, i).data(), 4, false));
    EXPECT_FALSE(q.Add(Textured(99), Quad(0, 0, 1, 1, 99).data(), 4, false));
    EXPECT_EQ(q.BatchCount(), BatchQueue::kMaxBatches);
    // One of a state already queued still joins the last batch.
    EXPECT_TRUE(q.Add(Textured(10 + BatchQueue::kMaxBatches - 1), Quad(0, 0, 1, 1, 7).data(), 4, false));
}

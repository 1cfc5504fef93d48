#pragma once

#include <vector>

#include "platform/BatchQueue.h"
#include "platform/MatrixStack.h"

namespace platform {

class Texture2D;

// Blend factors, with the values GL gives them, so that callers outside the
// platform layer can store and pass them without GL headers.
enum BlendFactor : unsigned {
    kBlendZero = 0,
    kBlendOne = 1,
    kBlendSrcAlpha = 0x0302,
    kBlendOneMinusSrcAlpha = 0x0303,
    kBlendDstAlpha = 0x0304,
    kBlendOneMinusDstAlpha = 0x0305,
};

// A rectangle of a framebuffer that drawing is kept to, in pixels from the
// bottom left.
struct TargetArea {
    int x, y, width, height;
};

// How the renderer gathers primitives into draw calls.
enum class Batching {
    kOff,        // one draw call a primitive
    kInOrder,    // a primitive joins the latest batch when it has its state
    kReordered,  // a primitive joins the earliest batch of its state it may
};

struct Color4F {
    float r, g, b, a;
};

// A rectangle of texels; y counts from the texture's first stored row.
struct TexelRect {
    float x, y, w, h;
};

// The one drawing pipeline: a shader that multiplies each texel by the vertex
// colour (a vertex carries its position, colour, texel position and where
// the picture lies in the texture that holds it: see Texture2D::Storage),
// the blend, scissor and colour-mask state, and a vertex batch.
//
// Every primitive is transformed by the projection and the current
// model-view matrix when it is added, so matrices may change freely between
// primitives. Primitives wait in batches of one state (texture, blend
// factors, scissor, colour mask; BatchQueue.h), where one joins the
// earliest batch of its state that comes after everything it shares a
// pixel with. The batches are drawn when a primitive is for another framebuffer
// than theirs, when a texture is replaced, before pixels are read, when the
// queue is full and at the end of the frame; the picture is the same as
// drawing every primitive at once, which Batching::kOff does (as a real
// triangle strip or fan) for comparison. Batching::kInOrder, also for
// comparison, lets a primitive join only the latest batch: any change of
// state starts a new one.
//
// Pictures that share a framebuffer (render targets in one texture page)
// are drawn with the whole framebuffer as the viewport, each placed in its
// rectangle by the projection, so that drawing into one after another
// batches as drawing into one does.
//
// Blending is always on. The renderer must be the only one to touch GL state
// while it lives; textures and render textures go through it.
class Renderer {
public:
    static constexpr int kMaxFanVertices = 16;

    explicit Renderer(MatrixStack* matrices);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Makes the GL objects in the current context and makes this renderer
    // the current one. Runs again by itself when the context has changed.
    bool Init();
    static Renderer* Current();

    MatrixStack& Matrices() { return *mMatrices; }

    // Starts a frame on the default framebuffer of width x height pixels:
    // viewport, pixel projection, identity model-view, default blend
    // (source alpha, one minus source alpha), scissor off, full colour mask.
    void BeginFrame(int width, int height);
    // The same in a rectangle of the default framebuffer (the picture with
    // bars beside it): drawing and scissor boxes count from its corner.
    // Clearing clears the whole framebuffer, bars included.
    void BeginFrame(const TargetArea& viewport);
    // Draws what the batch holds and closes the frame's draw-call count.
    void EndFrame();
    // Draws what the batch holds; GL's framebuffer and viewport are then
    // those of the current render target.
    void Flush();
    // Flushes when drawing held back reads the texels of the texture, or
    // is drawn into the framebuffer.
    void FlushIfDrawingFrom(const Texture2D* texture);
    void FlushIfDrawingInto(unsigned framebuffer);
    // A framebuffer was made anew (a page drawn into grew): drawing held
    // back for the old one, and render targets pushed on it, go to the new
    // one, whose viewport is the same.
    void MoveDrawingTo(unsigned fromFramebuffer, unsigned toFramebuffer);

    void SetBlendFunc(unsigned source, unsigned destination);
    void SetBlendFuncSeparate(unsigned sourceRGB, unsigned destinationRGB, unsigned sourceAlpha,
                              unsigned destinationAlpha);
    void SetScissorTest(bool on);
    void SetScissorBox(int x, int y, int width, int height);
    void SetColorMask(bool red, bool green, bool blue, bool alpha);

    // Fills the rectangle between two corners with one colour.
    void DrawSolidRect(float x0, float y0, float x1, float y1, const Color4F& colour);

    // A source rectangle's texels as a w x h quad with its lower-left corner
    // at the point. Without flip the first stored row shows at the top.
    void DrawAtPoint(const Texture2D* texture, float x, float y, const TexelRect& source, const Color4F& colour,
                     bool flip);
    // The whole texture at its content size.
    void DrawAtPoint(const Texture2D* texture, float x, float y, const Color4F& colour, bool flip);

    // A fan of up to 16 vertices (more draws nothing). Texture coordinates
    // are given in texels and divided in place by the texture's pixel size.
    void DrawTriangleFan(const Texture2D* texture, int count, const float* positions, float* texCoords,
                         const Color4F& colour);

    // Render targets nest; each push gets a pixel projection of the target's
    // size and an identity model-view, which the pop gives back.
    void PushRenderTarget(unsigned framebuffer, int width, int height);
    // A rectangle of a framebuffer as the target: drawing is placed as in
    // a target of the rectangle's size, kept within it by the scissor (a
    // scissor box that is set counts from the rectangle's corner and is cut
    // to it), and clearing clears the rectangle only.
    void PushRenderTarget(unsigned framebuffer, int framebufferWidth, int framebufferHeight, const TargetArea& area);
    void PopRenderTarget();
    // Clears the colour of the current target. A rectangle of a shared
    // framebuffer is filled as a primitive instead (which stores the colour
    // as a clear does, unless a part lies halfway between two 8-bit steps),
    // so that it batches with the drawing around it.
    void Clear(float r, float g, float b, float a);

    void SetBatching(platform::Batching batching);
    platform::Batching GetBatching() const { return mBatching; }

    int DrawCalls() const { return mDrawCalls; }  // this frame so far
    int LastFrameDrawCalls() const { return mLastFrameDrawCalls; }
    // Every draw call since the renderer was made, drawing into render
    // textures outside a frame included.
    long long TotalDrawCalls() const { return mTotalDrawCalls; }

    // Draws what the batch holds and waits until GL has finished all
    // drawing, so that the time it takes is counted where it was asked for.
    void Finish();

    // GL state was changed behind the renderer's back (a texture bound, a
    // framebuffer cleared): everything is set again before the next draw.
    void ForgetGLState()
    {
        mAppliedValid = false;
        mBoundValid = false;
    }

private:
    using Vertex = BatchVertex;
    using State = DrawState;

    // How a primitive's texels are found: see Texture2D::Storage().
    struct Sampling {
        float ox, oy;
        float w, h;
        float nearest;
    };

    struct Target {
        unsigned framebuffer;
        TargetArea area;
        bool wholeFramebuffer;
        int framebufferWidth, framebufferHeight;
        Mat4 projection;  // what the pop gives back
    };

    // A framebuffer and the viewport drawing into it uses.
    struct Binding {
        unsigned framebuffer = 0;
        int viewport[4] = {0, 0, 0, 0};

        bool operator==(const Binding& o) const;
    };

    // The state a primitive is drawn with: the current one, with the scissor
    // kept to the target's rectangle; none is needed for a primitive that
    // lies within it.
    State StateInTarget(const Vertex* vertices, int count) const;
    bool WithinTargetArea(const Vertex* vertices, int count) const;
    // The part of a quad within the target's rectangle (empty when none is),
    // false when the quad is not one that cutting leaves the same.
    bool CutQuadToTargetArea(const Vertex* quad, Vertex* out) const;

    bool EnsureReady();
    // Whether the texture has texels to draw, once a pending one has them.
    static bool Ready(const Texture2D* texture);
    void DefaultState();
    const Mat4& ClipMatrix();
    void MakeVertex(Vertex* out, float x, float y, const Color4F& c, float s, float t, const Sampling& sampling);
    static Sampling SamplingOf(const Texture2D* texture);
    // Appends (or draws at once without batching) the vertices of one
    // primitive: a strip of 4 or a fan of count, whose texels the storage
    // texture holds.
    void Submit(const Texture2D* storage, const Vertex* vertices, int count, bool fan);
    void ApplyState(const State& s);
    void UploadAndDraw(const Vertex* vertices, int count, const unsigned short* indices, int indexCount, unsigned mode);
    static Binding BindingOf(const Target& t);
    static Mat4 ProjectionOf(const Target& t);
    // What drawing now goes into; the frame's framebuffer before a frame.
    Binding CurrentBinding() const;
    void Bind(const Binding& b);
    // Draws the queued batches into their framebuffer, which stays bound.
    void DrawQueue();

    MatrixStack* mMatrices;
    unsigned mGeneration = 0;
    unsigned mProgram = 0;
    int mTexelSizeUniform = -1;
    unsigned mVertexBuffer = 0, mIndexBuffer = 0;
    Texture2D* mWhite = nullptr;

    platform::Batching mBatching = platform::Batching::kReordered;
    State mCurrent;  // what the next primitive draws with
    State mApplied;  // what GL has now
    bool mAppliedValid = false;
    BatchQueue mQueue;

    Mat4 mClip;
    unsigned mClipVersion = ~0u;

    std::vector<Target> mTargets;  // the bottom one is the frame's framebuffer
    Binding mBound;                // what GL has now
    bool mBoundValid = false;
    Binding mQueued;  // where the queued batches are drawn

    int mDrawCalls = 0;
    int mLastFrameDrawCalls = 0;
    long long mTotalDrawCalls = 0;
};

}  // namespace platform

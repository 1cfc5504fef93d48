#pragma once

#include <vector>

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
// primitives. The batch is drawn when the texture, blend factors, scissor,
// colour mask or render target change, when a texture is replaced, before
// pixels are read, and at the end of the frame; the picture is the same as
// drawing every primitive at once, which SetBatching(false) does (as a real
// triangle strip or fan) for comparison.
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
    // Draws what the batch holds and closes the frame's draw-call count.
    void EndFrame();
    void Flush();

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
    void DrawAtPoint(const Texture2D* texture, float x, float y, const TexelRect& source,
                     const Color4F& colour, bool flip);
    // The whole texture at its content size.
    void DrawAtPoint(const Texture2D* texture, float x, float y, const Color4F& colour, bool flip);

    // A fan of up to 16 vertices (more draws nothing). Texture coordinates
    // are given in texels and divided in place by the texture's pixel size.
    void DrawTriangleFan(const Texture2D* texture, int count, const float* positions,
                         float* texCoords, const Color4F& colour);

    // Render targets nest; each push gets a pixel projection of the target's
    // size and an identity model-view, which the pop gives back.
    void PushRenderTarget(unsigned framebuffer, int width, int height);
    void PopRenderTarget();
    // Clears the colour of the target now bound (pending drawing first).
    void Clear(float r, float g, float b, float a);

    void SetBatching(bool on);
    bool Batching() const { return mBatching; }

    int DrawCalls() const { return mDrawCalls; }            // this frame so far
    int LastFrameDrawCalls() const { return mLastFrameDrawCalls; }
    // Every draw call since the renderer was made, drawing into render
    // textures outside a frame included.
    long long TotalDrawCalls() const { return mTotalDrawCalls; }

    // Draws what the batch holds and waits until GL has finished all
    // drawing, so that the time it takes is counted where it was asked for.
    void Finish();

    // GL state was changed behind the renderer's back (a texture bound, a
    // framebuffer cleared): everything is set again before the next draw.
    void ForgetGLState() { mAppliedValid = false; }

private:
    struct Vertex {
        float x, y;
        float r, g, b, a;
        float s, t;        // texel position relative to the picture's corner
        float nearest;     // 1: sample at texel centres
        float ox, oy;      // the picture's corner in the texture that holds it
        float w, h;        // and its size: samples stay within it
    };

    // How a primitive's texels are found: see Texture2D::Storage().
    struct Sampling {
        float ox, oy;
        float w, h;
        float nearest;
    };

    struct State {
        unsigned texture = 0;
        float texelSize[2] = {1, 1};  // one over the texture's pixel size
        unsigned blend[4] = {kBlendSrcAlpha, kBlendOneMinusSrcAlpha, kBlendSrcAlpha, kBlendOneMinusSrcAlpha};
        bool scissorOn = false;
        int scissor[4] = {0, 0, 0, 0};
        bool mask[4] = {true, true, true, true};

        bool SameAs(const State& o) const;
    };

    struct Target {
        unsigned framebuffer;
        int width, height;
        Mat4 projection;
    };

    bool EnsureReady();
    void DefaultState();
    const Mat4& ClipMatrix();
    void MakeVertex(Vertex* out, float x, float y, const Color4F& c, float s, float t, const Sampling& sampling);
    static Sampling SamplingOf(const Texture2D* texture);
    // Appends (or draws at once without batching) the vertices of one
    // primitive: a strip of 4 or a fan of count, whose texels the storage
    // texture holds.
    void Submit(const Texture2D* storage, const Vertex* vertices, int count, bool fan);
    void ApplyState(const State& s);
    void UploadAndDraw(const Vertex* vertices, int count, const unsigned short* indices, int indexCount,
                       unsigned mode);
    void BindTarget(const Target& t);

    MatrixStack* mMatrices;
    unsigned mGeneration = 0;
    unsigned mProgram = 0;
    int mTexelSizeUniform = -1;
    unsigned mVertexBuffer = 0, mIndexBuffer = 0;
    Texture2D* mWhite = nullptr;

    bool mBatching = true;
    State mCurrent;   // what the next primitive draws with
    State mBatched;   // what the batch was collected with
    State mApplied;   // what GL has now
    bool mAppliedValid = false;
    std::vector<Vertex> mVertices;
    std::vector<unsigned short> mIndices;

    Mat4 mClip;
    unsigned mClipVersion = ~0u;

    std::vector<Target> mTargets;  // the bottom one is the frame's framebuffer

    int mDrawCalls = 0;
    int mLastFrameDrawCalls = 0;
    long long mTotalDrawCalls = 0;
};

}  // namespace platform

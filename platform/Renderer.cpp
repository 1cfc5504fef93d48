#include "platform/Renderer.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>

#include "platform/GLContext.h"
#include "platform/Log.h"
#include "platform/Texture2D.h"

namespace platform {

static_assert(kBlendZero == GL_ZERO && kBlendOne == GL_ONE && kBlendSrcAlpha == GL_SRC_ALPHA &&
                  kBlendOneMinusSrcAlpha == GL_ONE_MINUS_SRC_ALPHA && kBlendDstAlpha == GL_DST_ALPHA &&
                  kBlendOneMinusDstAlpha == GL_ONE_MINUS_DST_ALPHA,
              "blend factors carry GL's values");

namespace {

Renderer* gCurrent = nullptr;

// Whether a colour part drawn (a constant times the white texel) is stored
// in 8 bits as a clear stores it: any rounding to the nearest agrees unless
// the part falls about halfway between two steps.
bool StoresAsCleared(float v)
{
    if (!(v >= 0.0f && v <= 1.0f)) return false;
    const float steps = v * 255.0f;
    return std::fabs(steps - std::floor(steps) - 0.5f) > 1.0f / 64;
}

const char* kVertexShader = R"(
attribute vec2 a_position;
attribute vec4 a_color;
attribute vec3 a_texel;
attribute vec4 a_picture;
varying vec4 v_color;
varying vec3 v_texel;
varying vec4 v_picture;
void main()
{
    gl_Position = vec4(a_position, 0.0, 1.0);
    v_color = a_color;
    v_texel = a_texel;
    v_picture = a_picture;
}
)";

// Texel positions arrive relative to the picture's own corner (v_texel.xy;
// v_texel.z is 1 for pictures drawn with the nearest texel), so a picture
// gets the same values wherever it lies in its texture (v_picture: its
// corner in the texture, and its size). They are snapped to the 1/256-texel
// steps the sampler weighs texels in (a quarter step past the step, so that
// rounding in the sampler cannot tip it), kept within the picture's texel
// centres as the clamped edges of a texture of its own keep them, and only
// then moved to the picture's place: a picture in a shared page and the same
// picture in a texture of its own sample the same texels with the same
// weights. Pictures drawn with the nearest texel are sampled at texel
// centres.
const char* kFragmentShader = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D u_texture;
uniform vec2 u_texelSize;
varying vec4 v_color;
varying vec3 v_texel;
varying vec4 v_picture;
void main()
{
    vec2 at = v_texel.z > 0.5 ? floor(v_texel.xy) + 0.5 : (floor(v_texel.xy * 256.0 + 0.5) + 0.25) / 256.0;
    at = clamp(at, vec2(0.5), v_picture.zw - 0.5);
    gl_FragColor = texture2D(u_texture, (v_picture.xy + at) * u_texelSize) * v_color;
}
)";

enum Attribute { kPosition = 0, kColor = 1, kTexel = 2, kPicture = 3 };

GLuint CompileShader(GLenum kind, const char* source)
{
    GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char info[512] = "";
        glGetShaderInfoLog(shader, sizeof info, nullptr, info);
        Log("RENDERER: shader does not compile: %s", info);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

GLuint LinkProgram()
{
    GLuint vertex = CompileShader(GL_VERTEX_SHADER, kVertexShader);
    GLuint fragment = CompileShader(GL_FRAGMENT_SHADER, kFragmentShader);
    if (!vertex || !fragment) {
        if (vertex) glDeleteShader(vertex);
        if (fragment) glDeleteShader(fragment);
        return 0;
    }
    GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glBindAttribLocation(program, kPosition, "a_position");
    glBindAttribLocation(program, kColor, "a_color");
    glBindAttribLocation(program, kTexel, "a_texel");
    glBindAttribLocation(program, kPicture, "a_picture");
    glLinkProgram(program);
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        char info[512] = "";
        glGetProgramInfoLog(program, sizeof info, nullptr, info);
        Log("RENDERER: shader program does not link: %s", info);
        glDeleteProgram(program);
        return 0;
    }
    glUseProgram(program);
    glUniform1i(glGetUniformLocation(program, "u_texture"), 0);
    return program;
}

}  // namespace

Renderer::Renderer(MatrixStack* matrices) : mMatrices(matrices) {}

Renderer::~Renderer()
{
    if (gCurrent == this) gCurrent = nullptr;
    if (mGeneration != 0 && mGeneration == CurrentGLGeneration()) {
        glDeleteProgram(mProgram);
        glDeleteBuffers(1, &mVertexBuffer);
        glDeleteBuffers(1, &mIndexBuffer);
    }
    if (mWhite) mWhite->Release();
}

Renderer* Renderer::Current()
{
    return gCurrent;
}

bool Renderer::Init()
{
    gCurrent = this;
    if (!HasGLContext()) {
        Log("RENDERER: no GL context");
        return false;
    }
    if (mGeneration == CurrentGLGeneration() && mProgram != 0) return true;

    // Names of an older context died with it; make everything anew.
    mGeneration = CurrentGLGeneration();
    mQueue.Clear();
    mTargets.clear();
    mBoundValid = false;
    mProgram = LinkProgram();
    mTexelSizeUniform = mProgram ? glGetUniformLocation(mProgram, "u_texelSize") : -1;
    glGenBuffers(1, &mVertexBuffer);
    glGenBuffers(1, &mIndexBuffer);

    if (mWhite) mWhite->Release();
    const unsigned char white[4] = {255, 255, 255, 255};
    mWhite = Texture2D::FromPixels(1, 1, white);

    DefaultState();
    mAppliedValid = false;
    return mProgram != 0 && mWhite != nullptr;
}

bool Renderer::EnsureReady()
{
    if (mGeneration != CurrentGLGeneration() || mProgram == 0) return Init();
    return true;
}

void Renderer::DefaultState()
{
    mCurrent = State();
}

void Renderer::BeginFrame(int width, int height)
{
    BeginFrame(TargetArea{0, 0, width, height});
}

void Renderer::BeginFrame(const TargetArea& viewport)
{
    if (!EnsureReady()) return;
    if (mTargets.size() > 1) Log("RENDERER: a render target was left open at the end of the frame");
    Flush();
    mTargets.clear();
    mTargets.push_back(Target{0, viewport, true, viewport.width, viewport.height, mMatrices->Projection()});
    Bind(BindingOf(mTargets.back()));
    mMatrices->SetProjection(MatrixStack::PixelProjection(viewport.width, viewport.height));
    mMatrices->LoadIdentity();
    DefaultState();
    mAppliedValid = false;
    mDrawCalls = 0;
}

void Renderer::EndFrame()
{
    Flush();
    mLastFrameDrawCalls = mDrawCalls;
}

void Renderer::Finish()
{
    Flush();
    if (mGeneration != 0 && mGeneration == CurrentGLGeneration()) glFinish();
}

void Renderer::SetBlendFunc(unsigned source, unsigned destination)
{
    SetBlendFuncSeparate(source, destination, source, destination);
}

void Renderer::SetBlendFuncSeparate(unsigned sourceRGB, unsigned destinationRGB, unsigned sourceAlpha,
                                    unsigned destinationAlpha)
{
    mCurrent.blend[0] = sourceRGB;
    mCurrent.blend[1] = destinationRGB;
    mCurrent.blend[2] = sourceAlpha;
    mCurrent.blend[3] = destinationAlpha;
}

void Renderer::SetScissorTest(bool on)
{
    mCurrent.scissorOn = on;
}

void Renderer::SetScissorBox(int x, int y, int width, int height)
{
    // GL refuses a negative size and would keep the old box; an empty box
    // is what such a clip means.
    mCurrent.scissor[0] = x;
    mCurrent.scissor[1] = y;
    mCurrent.scissor[2] = width < 0 ? 0 : width;
    mCurrent.scissor[3] = height < 0 ? 0 : height;
}

void Renderer::SetColorMask(bool red, bool green, bool blue, bool alpha)
{
    mCurrent.mask[0] = red;
    mCurrent.mask[1] = green;
    mCurrent.mask[2] = blue;
    mCurrent.mask[3] = alpha;
}

const Mat4& Renderer::ClipMatrix()
{
    if (mClipVersion != mMatrices->Version()) {
        mClip = mMatrices->Projection() * mMatrices->Top();
        mClipVersion = mMatrices->Version();
    }
    return mClip;
}

void Renderer::MakeVertex(Vertex* out, float x, float y, const Color4F& c, float s, float t, const Sampling& sampling)
{
    ClipMatrix().TransformPoint(x, y, &out->x, &out->y);
    out->r = c.r;
    out->g = c.g;
    out->b = c.b;
    out->a = c.a;
    out->s = s;
    out->t = t;
    out->nearest = sampling.nearest;
    out->ox = sampling.ox;
    out->oy = sampling.oy;
    out->w = sampling.w;
    out->h = sampling.h;
}

Renderer::Sampling Renderer::SamplingOf(const Texture2D* texture)
{
    return Sampling{static_cast<float>(texture->OriginX()), static_cast<float>(texture->OriginY()),
                    static_cast<float>(texture->PixelWidth()), static_cast<float>(texture->PixelHeight()),
                    texture->HasNearestFilter() ? 1.0f : 0.0f};
}

void Renderer::DrawSolidRect(float x0, float y0, float x1, float y1, const Color4F& colour)
{
    if (!EnsureReady()) return;
    const Sampling centre{0, 0, 1, 1, 0};
    Vertex quad[4];
    MakeVertex(&quad[0], x0, y0, colour, 0.5f, 0.5f, centre);
    MakeVertex(&quad[1], x1, y0, colour, 0.5f, 0.5f, centre);
    MakeVertex(&quad[2], x0, y1, colour, 0.5f, 0.5f, centre);
    MakeVertex(&quad[3], x1, y1, colour, 0.5f, 0.5f, centre);
    Submit(mWhite, quad, 4, false);
}

void Renderer::DrawAtPoint(const Texture2D* texture, float x, float y, const TexelRect& source, const Color4F& colour,
                           bool flip)
{
    if (!EnsureReady() || !texture || !Ready(texture)) return;
    // The texel rectangle, counted from the texture's first stored row;
    // dividing by the pixel size is left to the shader, after the origin.
    const float sa = source.x, sb = sa + source.w;
    const float ta = source.y, tb = ta + source.h;
    // Without flip the quad's bottom gets the later rows, so the first stored
    // row shows at the top.
    const float tBottom = flip ? ta : tb;
    const float tTop = flip ? tb : ta;
    const Sampling sampling = SamplingOf(texture);
    Vertex quad[4];
    MakeVertex(&quad[0], x, y, colour, sa, tBottom, sampling);
    MakeVertex(&quad[1], x + source.w, y, colour, sb, tBottom, sampling);
    MakeVertex(&quad[2], x, y + source.h, colour, sa, tTop, sampling);
    MakeVertex(&quad[3], x + source.w, y + source.h, colour, sb, tTop, sampling);
    Submit(texture->Storage(), quad, 4, false);
}

void Renderer::DrawAtPoint(const Texture2D* texture, float x, float y, const Color4F& colour, bool flip)
{
    if (!texture) return;
    DrawAtPoint(texture, x, y, TexelRect{0, 0, texture->ContentWidth(), texture->ContentHeight()}, colour, flip);
}

void Renderer::DrawTriangleFan(const Texture2D* texture, int count, const float* positions, float* texCoords,
                               const Color4F& colour)
{
    if (count > kMaxFanVertices || count < 3) return;
    if (!EnsureReady() || !texture || !Ready(texture)) return;
    const float pw = static_cast<float>(texture->PixelWidth());
    const float ph = static_cast<float>(texture->PixelHeight());
    const Sampling sampling = SamplingOf(texture);
    Vertex fan[kMaxFanVertices];
    for (int i = 0; i < count; ++i) {
        MakeVertex(&fan[i], positions[2 * i], positions[2 * i + 1], colour, texCoords[2 * i], texCoords[2 * i + 1],
                   sampling);
        texCoords[2 * i] /= pw;
        texCoords[2 * i + 1] /= ph;
    }
    Submit(texture->Storage(), fan, count, true);
}

bool Renderer::Ready(const Texture2D* texture)
{
    // A picture still being decoded is waited for; its texels go into a
    // place nothing held back reads, so the batches stay as they are.
    if (texture->IsPending()) texture->Finish();
    return !texture->IsPending() && texture->IsLive();
}

void Renderer::Submit(const Texture2D* storage, const Vertex* vertices, int count, bool fan)
{
    // A quad that reaches out of a rectangle of a shared framebuffer is cut
    // to it rather than scissored, so that it batches with the drawing into
    // other rectangles.
    Vertex cut[4];
    if (!fan && count == 4 && !mCurrent.scissorOn && !mTargets.empty() && !mTargets.back().wholeFramebuffer &&
        !WithinTargetArea(vertices, count) && CutQuadToTargetArea(vertices, cut)) {
        if (cut[0].x >= cut[1].x || cut[0].y >= cut[2].y) return;  // nothing of it inside
        vertices = cut;
    }
    State wanted = StateInTarget(vertices, count);
    wanted.texture = storage->Name();
    wanted.texelSize[0] = 1.0f / static_cast<float>(storage->PixelWidth());
    wanted.texelSize[1] = 1.0f / static_cast<float>(storage->PixelHeight());
    const Binding binding = CurrentBinding();

    if (mBatching == Batching::kOff) {
        Bind(binding);
        ApplyState(wanted);
        UploadAndDraw(vertices, count, nullptr, 0, fan ? GL_TRIANGLE_FAN : GL_TRIANGLE_STRIP);
        return;
    }

    if (!mQueue.IsEmpty() && !(mQueued == binding)) DrawQueue();
    if (mQueue.IsEmpty()) {
        mQueued = binding;
        // Two pixels of the viewport, in clip units (which span 2 across it).
        mQueue.SetMargin(4.0f / std::max(1, binding.viewport[2]), 4.0f / std::max(1, binding.viewport[3]));
    }
    if (!mQueue.Add(wanted, vertices, count, fan)) {
        DrawQueue();
        mQueue.Add(wanted, vertices, count, fan);
    }
}

void Renderer::Flush()
{
    DrawQueue();
    if (mGeneration == CurrentGLGeneration() && !mTargets.empty()) Bind(CurrentBinding());
}

void Renderer::FlushIfDrawingFrom(const Texture2D* texture)
{
    if (texture && texture->Name() != 0 && mQueue.Reads(texture->Name())) Flush();
}

void Renderer::FlushIfDrawingInto(unsigned framebuffer)
{
    if (!mQueue.IsEmpty() && mQueued.framebuffer == framebuffer) Flush();
}

void Renderer::MoveDrawingTo(unsigned fromFramebuffer, unsigned toFramebuffer)
{
    if (!mQueue.IsEmpty() && mQueued.framebuffer == fromFramebuffer) mQueued.framebuffer = toFramebuffer;
    for (Target& t : mTargets)
        if (t.framebuffer == fromFramebuffer) t.framebuffer = toFramebuffer;
    if (mBound.framebuffer == fromFramebuffer) mBoundValid = false;
}

void Renderer::DrawQueue()
{
    if (mQueue.IsEmpty()) return;
    if (mGeneration != CurrentGLGeneration()) {
        mQueue.Clear();
        return;
    }
    Bind(mQueued);
    mQueue.Drain(
        [this](const State& state, const Vertex* vertices, int count, const unsigned short* indices, int indexCount) {
            ApplyState(state);
            UploadAndDraw(vertices, count, indices, indexCount, GL_TRIANGLES);
        });
}

void Renderer::ApplyState(const State& s)
{
    const bool all = !mAppliedValid;
    if (all) {
        glUseProgram(mProgram);
        glActiveTexture(GL_TEXTURE0);
        glEnable(GL_BLEND);
        glBlendEquation(GL_FUNC_ADD);
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_CULL_FACE);
        glDisable(GL_STENCIL_TEST);
        glDisable(GL_DITHER);
    }
    if (all || s.texture != mApplied.texture) glBindTexture(GL_TEXTURE_2D, s.texture);
    if (all || s.texelSize[0] != mApplied.texelSize[0] || s.texelSize[1] != mApplied.texelSize[1])
        glUniform2f(mTexelSizeUniform, s.texelSize[0], s.texelSize[1]);
    if (all || memcmp(s.blend, mApplied.blend, sizeof s.blend) != 0)
        glBlendFuncSeparate(s.blend[0], s.blend[1], s.blend[2], s.blend[3]);
    if (all || s.scissorOn != mApplied.scissorOn) {
        if (s.scissorOn)
            glEnable(GL_SCISSOR_TEST);
        else
            glDisable(GL_SCISSOR_TEST);
    }
    if (s.scissorOn && (all || !mApplied.scissorOn || memcmp(s.scissor, mApplied.scissor, sizeof s.scissor) != 0))
        glScissor(s.scissor[0], s.scissor[1], s.scissor[2], s.scissor[3]);
    if (all || memcmp(s.mask, mApplied.mask, sizeof s.mask) != 0)
        glColorMask(s.mask[0], s.mask[1], s.mask[2], s.mask[3]);
    mApplied = s;
    mAppliedValid = true;
}

void Renderer::UploadAndDraw(const Vertex* vertices, int count, const unsigned short* indices, int indexCount,
                             unsigned mode)
{
    glBindBuffer(GL_ARRAY_BUFFER, mVertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(sizeof(Vertex) * count), vertices, GL_STREAM_DRAW);
    glEnableVertexAttribArray(kPosition);
    glEnableVertexAttribArray(kColor);
    glEnableVertexAttribArray(kTexel);
    glEnableVertexAttribArray(kPicture);
    glVertexAttribPointer(kPosition, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, x)));
    glVertexAttribPointer(kColor, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, r)));
    glVertexAttribPointer(kTexel, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, s)));
    glVertexAttribPointer(kPicture, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, ox)));
    if (indices) {
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mIndexBuffer);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(sizeof(unsigned short) * indexCount), indices,
                     GL_STREAM_DRAW);
        glDrawElements(mode, indexCount, GL_UNSIGNED_SHORT, nullptr);
    } else {
        glDrawArrays(mode, 0, count);
    }
    ++mDrawCalls;
    ++mTotalDrawCalls;
}

void Renderer::SetBatching(platform::Batching batching)
{
    Flush();
    mBatching = batching;
    mQueue.SetReordering(batching == Batching::kReordered);
}

Renderer::State Renderer::StateInTarget(const Vertex* vertices, int count) const
{
    State s = mCurrent;
    if (mTargets.empty()) return s;
    if (mTargets.back().wholeFramebuffer) {
        // A frame shown in a viewport of the surface (bars beside it): its
        // scissor boxes count from the viewport's corner, GL's from the
        // surface's.
        if (s.scissorOn) {
            s.scissor[0] += mTargets.back().area.x;
            s.scissor[1] += mTargets.back().area.y;
        }
        return s;
    }
    // Within the rectangle the scissor would change no pixel, and leaving it
    // off lets the primitive batch with those drawn into other rectangles.
    if (!s.scissorOn && WithinTargetArea(vertices, count)) return s;
    const TargetArea& a = mTargets.back().area;
    int x0 = a.x, y0 = a.y, x1 = a.x + a.width, y1 = a.y + a.height;
    if (s.scissorOn) {
        x0 = std::max(x0, a.x + s.scissor[0]);
        y0 = std::max(y0, a.y + s.scissor[1]);
        x1 = std::min(x1, a.x + s.scissor[0] + s.scissor[2]);
        y1 = std::min(y1, a.y + s.scissor[1] + s.scissor[3]);
    }
    s.scissorOn = true;
    s.scissor[0] = x0;
    s.scissor[1] = y0;
    s.scissor[2] = std::max(0, x1 - x0);
    s.scissor[3] = std::max(0, y1 - y0);
    return s;
}

bool Renderer::WithinTargetArea(const Vertex* vertices, int count) const
{
    const Target& t = mTargets.back();
    // The rectangle in clip units, a quarter of a pixel larger on every
    // side: the nearest pixel centre outside it is half a pixel away.
    const float w = static_cast<float>(t.framebufferWidth), h = static_cast<float>(t.framebufferHeight);
    const float x0 = (2.0f * t.area.x - 0.5f) / w - 1, x1 = (2.0f * (t.area.x + t.area.width) + 0.5f) / w - 1;
    const float y0 = (2.0f * t.area.y - 0.5f) / h - 1, y1 = (2.0f * (t.area.y + t.area.height) + 0.5f) / h - 1;
    for (int i = 0; i < count; ++i)
        if (!(vertices[i].x >= x0 && vertices[i].x <= x1 && vertices[i].y >= y0 && vertices[i].y <= y1)) return false;
    return true;
}

bool Renderer::CutQuadToTargetArea(const Vertex* v, Vertex* out) const
{
    // Only an upright rectangle, corners as DrawAtPoint lays them out, whose
    // colour and texel position change evenly across it (so that where its
    // two triangles meet does not matter).
    if (v[0].x != v[2].x || v[1].x != v[3].x || v[0].y != v[1].y || v[2].y != v[3].y) return false;
    if (!(v[0].x < v[1].x && v[0].y < v[2].y)) return false;
    const auto even = [&](float Vertex::*a) { return v[0].*a + v[3].*a == v[1].*a + v[2].*a; };
    if (!even(&Vertex::r) || !even(&Vertex::g) || !even(&Vertex::b) || !even(&Vertex::a) || !even(&Vertex::s) ||
        !even(&Vertex::t))
        return false;
    for (int i = 1; i < 4; ++i)
        if (v[i].nearest != v[0].nearest || v[i].ox != v[0].ox || v[i].oy != v[0].oy || v[i].w != v[0].w ||
            v[i].h != v[0].h)
            return false;

    const Target& t = mTargets.back();
    const float fw = static_cast<float>(t.framebufferWidth), fh = static_cast<float>(t.framebufferHeight);
    const float ax0 = 2.0f * t.area.x / fw - 1, ax1 = 2.0f * (t.area.x + t.area.width) / fw - 1;
    const float ay0 = 2.0f * t.area.y / fh - 1, ay1 = 2.0f * (t.area.y + t.area.height) / fh - 1;
    const float x0 = std::max(v[0].x, ax0), x1 = std::min(v[1].x, ax1);
    const float y0 = std::max(v[0].y, ay0), y1 = std::min(v[2].y, ay1);
    // Each attribute at a point, from the corner and its steps across and up.
    const float dx = v[1].x - v[0].x, dy = v[2].y - v[0].y;
    const auto at = [&](float Vertex::*a, float x, float y) {
        return v[0].*a + (v[1].*a - v[0].*a) * ((x - v[0].x) / dx) + (v[2].*a - v[0].*a) * ((y - v[0].y) / dy);
    };
    const float xs[4] = {x0, x1, x0, x1}, ys[4] = {y0, y0, y1, y1};
    for (int i = 0; i < 4; ++i) {
        out[i] = v[0];
        out[i].x = xs[i];
        out[i].y = ys[i];
        for (float Vertex::*a : {&Vertex::r, &Vertex::g, &Vertex::b, &Vertex::a, &Vertex::s, &Vertex::t})
            out[i].*a = at(a, xs[i], ys[i]);
    }
    return true;
}

bool Renderer::Binding::operator==(const Binding& o) const
{
    return framebuffer == o.framebuffer && memcmp(viewport, o.viewport, sizeof viewport) == 0;
}

Renderer::Binding Renderer::BindingOf(const Target& t)
{
    Binding b;
    b.framebuffer = t.framebuffer;
    if (t.wholeFramebuffer) {
        b.viewport[0] = t.area.x;
        b.viewport[1] = t.area.y;
        b.viewport[2] = t.area.width;
        b.viewport[3] = t.area.height;
    } else {
        b.viewport[2] = t.framebufferWidth;
        b.viewport[3] = t.framebufferHeight;
    }
    return b;
}

Mat4 Renderer::ProjectionOf(const Target& t)
{
    if (t.wholeFramebuffer) return MatrixStack::PixelProjection(t.area.width, t.area.height);
    return MatrixStack::PixelProjection(t.framebufferWidth, t.framebufferHeight) *
           Mat4::Translation(static_cast<float>(t.area.x), static_cast<float>(t.area.y), 0);
}

Renderer::Binding Renderer::CurrentBinding() const
{
    return mTargets.empty() ? mBound : BindingOf(mTargets.back());
}

void Renderer::Bind(const Binding& b)
{
    if (mBoundValid && mBound == b) return;
    glBindFramebuffer(GL_FRAMEBUFFER, b.framebuffer);
    glViewport(b.viewport[0], b.viewport[1], b.viewport[2], b.viewport[3]);
    mBound = b;
    mBoundValid = true;
}

void Renderer::PushRenderTarget(unsigned framebuffer, int width, int height)
{
    PushRenderTarget(framebuffer, width, height, TargetArea{0, 0, width, height});
}

void Renderer::PushRenderTarget(unsigned framebuffer, int framebufferWidth, int framebufferHeight,
                                const TargetArea& area)
{
    if (!EnsureReady()) return;
    if (mTargets.empty()) {
        // Outside a frame: what is bound now is where the pop returns to.
        DrawQueue();
        GLint bound = 0, viewport[4] = {0, 0, 0, 0};
        glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
        glGetIntegerv(GL_VIEWPORT, viewport);
        mTargets.push_back(Target{static_cast<unsigned>(bound),
                                  TargetArea{viewport[0], viewport[1], viewport[2], viewport[3]}, true, viewport[2],
                                  viewport[3], mMatrices->Projection()});
        mBoundValid = false;
    }
    const bool whole = area.x == 0 && area.y == 0 && area.width == framebufferWidth && area.height == framebufferHeight;
    mTargets.push_back(Target{framebuffer, area, whole, framebufferWidth, framebufferHeight, mMatrices->Projection()});
    // Nothing is bound yet: drawing binds the target when it comes to it.
    mMatrices->SetProjection(ProjectionOf(mTargets.back()));
    mMatrices->Push();
    mMatrices->LoadIdentity();
    // A colour mask left behind by earlier drawing must not keep a new
    // picture from getting its alpha.
    SetColorMask(true, true, true, true);
}

void Renderer::PopRenderTarget()
{
    if (mTargets.size() < 2) {
        Log("RENDERER: pop of a render target that was not pushed");
        return;
    }
    const Target leaving = mTargets.back();
    mTargets.pop_back();
    mMatrices->Pop();
    mMatrices->SetProjection(leaving.projection);
}

void Renderer::Clear(float r, float g, float b, float a)
{
    if (!EnsureReady()) return;
    if (mBatching != Batching::kOff && !mTargets.empty() && !mTargets.back().wholeFramebuffer && StoresAsCleared(r) &&
        StoresAsCleared(g) && StoresAsCleared(b) && StoresAsCleared(a)) {
        const State drawing = mCurrent;
        mCurrent.blend[0] = mCurrent.blend[2] = kBlendOne;
        mCurrent.blend[1] = mCurrent.blend[3] = kBlendZero;
        mCurrent.scissorOn = false;
        SetColorMask(true, true, true, true);
        mMatrices->Push();
        mMatrices->LoadIdentity();
        const TargetArea& area = mTargets.back().area;
        DrawSolidRect(0, 0, static_cast<float>(area.width), static_cast<float>(area.height), Color4F{r, g, b, a});
        mMatrices->Pop();
        mCurrent = drawing;
        return;
    }
    Flush();
    // A clear fills the whole target, whatever scissor or mask drawing uses:
    // a target that is a rectangle of its framebuffer, that rectangle.
    if (!mTargets.empty() && !mTargets.back().wholeFramebuffer) {
        const TargetArea& area = mTargets.back().area;
        glEnable(GL_SCISSOR_TEST);
        glScissor(area.x, area.y, area.width, area.height);
    } else {
        glDisable(GL_SCISSOR_TEST);
    }
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClearColor(r, g, b, a);
    glClear(GL_COLOR_BUFFER_BIT);
    mAppliedValid = false;
}

}  // namespace platform

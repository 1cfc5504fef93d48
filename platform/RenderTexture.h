#pragma once

#include "platform/DrawnPictures.h"
#include "platform/Renderer.h"

namespace platform {

class Texture2D;

// An off-screen RGBA picture: a framebuffer with a texture as its colour.
// Drawing between Begin and End lands in the texture, in the texture's own
// pixels (y up, origin bottom left), so its rows are stored bottom-up: draw
// it with flip set to see it right side up.
//
// With the shared texture cache's packing on, a picture no larger than
// TexturePage::kLargestRenderPicture is a rectangle of a page that such
// pictures share, so that drawing several of them takes one draw call;
// drawing into it stays within its rectangle. Otherwise it has a framebuffer
// of its own.
//
// If the GL context is lost the picture goes with it; the next Begin or
// Clear makes the framebuffer again, transparent, unless a kept copy is
// written back first (DrawnPictures.h).
class RenderTexture : private DrawnPicture {
public:
    RenderTexture() = default;
    ~RenderTexture();
    RenderTexture(const RenderTexture&) = delete;
    RenderTexture& operator=(const RenderTexture&) = delete;

    // Makes the framebuffer and its texture; starts transparent black.
    bool Init(int width, int height);

    int Width() const { return mWidth; }
    int Height() const { return mHeight; }
    // The texture the picture lives in; owned by the render texture.
    Texture2D* GetTexture() const { return mTexture; }

    // Fills the picture with one colour (begin with clear, then end).
    void Clear(float r, float g, float b, float a);
    void Begin();
    void BeginWithClear(float r, float g, float b, float a);
    void End();

    // The picture as a texture, lower-left corner at the point, right side up.
    void Draw(float x, float y, const Color4F& colour);

private:
    // A picture with a framebuffer of its own; a page keeps those it holds.
    unsigned LiveFramebuffer() const override;
    Texture2D* DrawnTexture() const override { return mTexture; }
    bool MakeLive() override { return EnsureLive(); }

    bool EnsureLive();
    void DeleteGLObjects();
    bool InPage() const;

    unsigned mFramebuffer = 0;
    unsigned mGeneration = 0;
    Texture2D* mTexture = nullptr;
    int mWidth = 0, mHeight = 0;
    bool mActive = false;
};

}  // namespace platform

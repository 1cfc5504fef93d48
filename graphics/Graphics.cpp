/*
 * Turns drawing coordinates, colours, clipping and scale into renderer calls for one drawing
 * context. Positions are multiplied by the coordinate scale, moved by the translation and, with
 * mInvertY, flipped against mHeight; clip rectangles use the display scale instead. Colour,
 * translation and clip values belong to the context, but the blend function, scissor box and scale
 * matrix sit in the one current renderer, so contexts affect each other there. PushState and
 * PopState save and restore the context's part, without the scale matrix.
 */
#include "graphics/Graphics.h"

#include "framework/Board.h"
#include "graphics/PCImage.h"
#include "platform/Renderer.h"

namespace {

// Set while a SetScale matrix sits on the model-view stack. Shared by every
// context, because they all draw on the one stack.
bool gScaleMatrixPushed = false;

platform::Renderer* TheRenderer()
{
    return platform::Renderer::Current();
}

}  // namespace

Graphics::Graphics(int width, int height)
{
    InitState(width, height);
    ResetDraw();
}

// Unlike the constructor above, this one makes no renderer call, so building it does not end a
// clip or scale that is active for the scene.
Graphics::Graphics(PCImage* image)
{
    InitState(image ? image->GetRealWidth() : 0, image ? image->GetRealHeight() : 0);
    mInvertY = true;
    mDrawToImage = true;
    mTargetImage = image;
}

Graphics::~Graphics()
{
    GraphicsState* state = nullptr;
    while (mSavedStates.PopFirst(&state)) delete state;
}

void Graphics::InitState(int width, int height)
{
    mWidth = width;
    mHeight = height;
    mBlendSource = platform::kBlendSrcAlpha;
    mBlendDestination = platform::kBlendOneMinusSrcAlpha;
}

bool Graphics::ScaleMatrixPushed()
{
    return gScaleMatrixPushed;
}

void Graphics::SetSize(int w, int h)
{
    mWidth = w;
    mHeight = h;
}

void Graphics::SetCoordinateScale(float sx, float sy)
{
    mCoordScaleX = sx;
    mCoordScaleY = sy;
}

void Graphics::SetDisplayScale(float sx, float sy)
{
    mDisplayScaleX = sx;
    mDisplayScaleY = sy;
}

int Graphics::ToScreenX(int x) const
{
    return static_cast<int>(mDisplayScaleX * x);
}

int Graphics::ToScreenY(int y) const
{
    return static_cast<int>(mDisplayScaleY * y);
}

Rect Graphics::GetRect(int x, int y, int w, int h) const
{
    return Rect{mCoordScaleX * x, mCoordScaleY * y, mCoordScaleX * w, mCoordScaleY * h};
}

float Graphics::PlaceY(float y) const
{
    // With mHeight 600, a coordinate scale of 2 and a translation of 20, y = 100 is placed at 220,
    // or at 380 when flipped.
    const float placed = mCoordScaleY * y + mTranslateY;
    return mInvertY ? mHeight - placed : placed;
}

void Graphics::SetColor(uint8_t r, uint8_t g, uint8_t b, uint8_t a)
{
    mRed = r;
    mGreen = g;
    mBlue = b;
    mAlpha = a;
    mColor[0] = r / 255.0f;
    mColor[1] = g / 255.0f;
    mColor[2] = b / 255.0f;
    mColor[3] = a / 255.0f;
    if (mColorizeImages)
        for (int i = 0; i < 4; ++i) mImageColor[i] = mColor[i];
}

void Graphics::SetColorizeImages(bool on)
{
    mColorizeImages = on;
    for (int i = 0; i < 4; ++i) mImageColor[i] = on ? mColor[i] : 1.0f;
}

void Graphics::ApplyColorMaskRule()
{
    // Leaving erase mode stops alpha writes, so that what was erased stays.
    if (platform::Renderer* r = TheRenderer()) r->SetColorMask(true, true, true, false);
}

void Graphics::SetDrawMode(int mode)
{
    if (mDrawMode == kDrawErase) ApplyColorMaskRule();
    ApplyDrawMode(mode);
}

void Graphics::ApplyDrawMode(int mode)
{
    switch (mode) {
        case kDrawAdditive:
            mDrawMode = kDrawAdditive;
            mBlendSource = platform::kBlendSrcAlpha;
            mBlendDestination = platform::kBlendOne;
            break;
        case kDrawErase:
            mDrawMode = kDrawErase;
            // Nothing of the source is added; what is there is multiplied by 1 - alpha, so alpha
            // 255 clears it and 0 leaves it.
            mBlendSource = platform::kBlendZero;
            mBlendDestination = platform::kBlendOneMinusSrcAlpha;
            break;
        default:
            mDrawMode = kDrawNormal;
            mBlendSource = platform::kBlendSrcAlpha;
            mBlendDestination = platform::kBlendOneMinusSrcAlpha;
            break;
    }
    if (platform::Renderer* r = TheRenderer()) r->SetBlendFunc(mBlendSource, mBlendDestination);
}

void Graphics::SetClipRect(int x, int y, int w, int h)
{
    platform::Renderer* r = TheRenderer();
    if (r) r->SetScissorTest(true);
    mClipOn = true;
    if (!mInvertY) return;
    mClipX = static_cast<int>(mDisplayScaleX * x);
    // The scissor box counts upward from the bottom, so its start is the rectangle's lower edge:
    // with a real height of 600 and scale 1, y = 100 and h = 50 give 600 - 150 = 450.
    mClipY = static_cast<int>(Board::GetRealHeight() - mDisplayScaleY * (y + h));
    mClipW = static_cast<int>(mDisplayScaleX * w);
    mClipH = static_cast<int>(mDisplayScaleY * h);
    if (r) r->SetScissorBox(mClipX, mClipY, mClipW, mClipH);
}

// Takes screen pixels and does not touch mClipOn or the stored box, so PushState does not save
// this clip.
void Graphics::SetClipRectScreen(int x, int y, int w, int h)
{
    platform::Renderer* r = TheRenderer();
    if (!r) return;
    r->SetScissorTest(true);
    r->SetScissorBox(x, Board::GetRealHeight() - h - y, w, h);
}

void Graphics::FlipClipRect()
{
    if (platform::Renderer* r = TheRenderer())
        r->SetScissorBox(mClipX, mClipY + mClipH, mClipW, Board::GetRealHeight() - mClipY - mClipH);
}

void Graphics::ClearClipRect()
{
    mClipOn = false;
    if (platform::Renderer* r = TheRenderer()) r->SetScissorTest(false);
}

void Graphics::Translate(float dx, float dy)
{
    // Scaled when added, so a later SetCoordinateScale does not change what has gathered so far.
    mTranslateX += mCoordScaleX * dx;
    mTranslateY += mCoordScaleY * dy;
}

void Graphics::SetScale(float sx, float sy, float cx, float cy)
{
    const float centreX = mCoordScaleX * cx;
    const float centreY = mInvertY ? mHeight - mCoordScaleY * cy : mCoordScaleY * cy;
    platform::Renderer* r = TheRenderer();
    // A new scale replaces the previous one instead of nesting, so at most one scale matrix is on
    // the stack.
    if (gScaleMatrixPushed && r) r->Matrices().Pop();
    gScaleMatrixPushed = true;
    mHasScale = sx != 1.0f || sy != 1.0f;
    if (!r) return;
    r->Matrices().Push();
    // Moves the centre to the origin, scales and moves back: x = 110 about centre 100 at scale 2
    // lands on 120.
    r->Matrices().Multiply(platform::Mat4::Translation(centreX, centreY, 0) * platform::Mat4::Scaling(sx, sy, 1) *
                           platform::Mat4::Translation(-centreX, -centreY, 0));
}

void Graphics::ResetScale()
{
    if (gScaleMatrixPushed)
        if (platform::Renderer* r = TheRenderer()) r->Matrices().Pop();
    gScaleMatrixPushed = false;
    mHasScale = false;
}

void Graphics::PushState()
{
    // The values are matched to GraphicsState's members by position, so both orders have to change
    // together.
    GraphicsState* state =
        new GraphicsState{mRed,        mGreen,  mBlue,  mAlpha, mColorizeImages, mDrawMode, mTranslateX,
                          mTranslateY, mClipOn, mClipX, mClipY, mClipW,          mClipH};
    mSavedStates.PushFront(state);
}

void Graphics::PopState()
{
    GraphicsState* state = nullptr;
    if (!mSavedStates.PopFirst(&state)) return;
    SetColor(state->r, state->g, state->b, state->a);
    SetColorizeImages(state->colorizeImages);
    SetDrawMode(state->drawMode);
    mTranslateX = state->translateX;
    mTranslateY = state->translateY;
    mClipX = state->clipX;
    mClipY = state->clipY;
    mClipW = state->clipW;
    mClipH = state->clipH;
    if (platform::Renderer* r = TheRenderer()) {
        if (state->clipOn) {
            r->SetScissorTest(true);
            r->SetScissorBox(mClipX, mClipY, mClipW, mClipH);
        } else if (mClipOn) {
            r->SetScissorTest(false);
        }
    }
    // Set last, because the test above needs the flag as it was before the pop to know whether a
    // clip is still on.
    mClipOn = state->clipOn;
    delete state;
}

void Graphics::ResetDraw()
{
    mRed = mGreen = mBlue = mAlpha = 255;
    for (int i = 0; i < 4; ++i) mColor[i] = mImageColor[i] = 1.0f;
    mColorizeImages = false;
    if (mDrawMode == kDrawErase) ApplyColorMaskRule();
    ApplyDrawMode(kDrawNormal);
    mTranslateX = mTranslateY = 0;
    ClearClipRect();
    // This pops a scale matrix even if another context pushed it, since the flag is shared.
    ResetScale();
}

void Graphics::FillRect(int x, int y, int w, int h)
{
    // Width and height are truncated apart from the position, so a rectangle keeps its size
    // wherever it stands: at scale 1.5, w = 3 is 4 pixels for every x.
    const int hs = static_cast<int>(mCoordScaleY * h);
    const int left = static_cast<int>(mTranslateX + static_cast<int>(mCoordScaleX * x));
    int bottom = static_cast<int>(mTranslateY + static_cast<int>(mCoordScaleY * y));
    if (mInvertY) bottom = mHeight - (bottom + hs);
    const int right = left + static_cast<int>(mCoordScaleX * w);
    if (platform::Renderer* r = TheRenderer())
        r->DrawSolidRect(static_cast<float>(left), static_cast<float>(bottom), static_cast<float>(right),
                         static_cast<float>(bottom + hs),
                         platform::Color4F{mColor[0], mColor[1], mColor[2], mColor[3]});
}

/*
 * Draws a simple picture in 960 x 640 units and lets input change parts of it. The window's pixel
 * size, set in init and on each size change, serves both the drawing and the touch conversion, so
 * a marker lands under the finger. Touch and key callbacks only store state, which the next draw
 * turns into the marker and the frame. Touch positions are kept with y running down, and Fill
 * flips them for the renderer.
 */
#include "tests/harness/DemoScene.h"

#include <cmath>

#include "platform/Director.h"
#include "platform/Renderer.h"

namespace testing_scene {

namespace {

constexpr float kVirtualWidth = 960;
constexpr float kVirtualHeight = 640;

// A rectangle in virtual units (origin top left) in the y-up space the
// renderer draws in.
void Fill(platform::Renderer* r, float left, float top, float right, float bottom, const platform::Color4F& c)
{
    // The first tile, from 40 to 120 below the top, becomes y 520 to 600 above the bottom.
    r->DrawSolidRect(left, kVirtualHeight - bottom, right, kVirtualHeight - top, c);
}

}  // namespace

bool DemoScene::init()
{
    platform::Size size = platform::Director::Get().GetWinSizeInPixels();
    // The first size takes the same path as later changes.
    windowSizeChanged(static_cast<int>(size.width), static_cast<int>(size.height));
    return true;
}

void DemoScene::windowSizeChanged(int pixelWidth, int pixelHeight)
{
    mPixelWidth = pixelWidth;
    mPixelHeight = pixelHeight;
}

void DemoScene::update(float dt)
{
    mTime += dt;
}

void DemoScene::draw(const platform::Mat4& transform)
{
    platform::Renderer* r = platform::Renderer::Current();
    // Leaves before the Push, so the matrix stack stays balanced, and avoids drawing at a size of
    // zero.
    if (!r || mPixelWidth <= 0 || mPixelHeight <= 0) return;
    platform::MatrixStack& m = r->Matrices();
    m.Push();
    m.Load(transform);
    m.Scale(mPixelWidth / kVirtualWidth, mPixelHeight / kVirtualHeight, 1);

    Fill(r, 0, 0, kVirtualWidth, kVirtualHeight, {0.08f, 0.10f, 0.22f, 1});
    static const platform::Color4F kTiles[] = {{0.90f, 0.20f, 0.25f, 1}, {0.95f, 0.60f, 0.15f, 1},
                                               {0.95f, 0.90f, 0.25f, 1}, {0.25f, 0.80f, 0.35f, 1},
                                               {0.20f, 0.55f, 0.95f, 1}, {0.65f, 0.35f, 0.90f, 1}};
    for (int i = 0; i < 6; ++i) Fill(r, 60.0f + i * 145, 40, 60.0f + i * 145 + 110, 120, kTiles[i]);

    // The fraction of the running time: at 2.25 seconds the bar is a quarter of the width, 240
    // units.
    float sweep = mTime - std::floor(mTime);
    Fill(r, 0, 600, sweep * kVirtualWidth, 620, {0.6f, 0.7f, 0.9f, 1});

    // Zero means that no key has been released yet. Any key other than back gives the green frame.
    if (mLastKey) {
        platform::Color4F frame = mLastKey == platform::kKeyBack ? platform::Color4F{0.9f, 0.1f, 0.1f, 1}
                                                                 : platform::Color4F{0.1f, 0.8f, 0.2f, 1};
        Fill(r, 0, 0, kVirtualWidth, 10, frame);
        Fill(r, 0, kVirtualHeight - 10, kVirtualWidth, kVirtualHeight, frame);
    }
    if (mTouched) {
        platform::Color4F marker = mTouchDown ? platform::Color4F{1, 0.9f, 0, 1} : platform::Color4F{1, 1, 1, 1};
        Fill(r, mTouchX - 20.0f, mTouchY - 20.0f, mTouchX + 20.0f, mTouchY + 20.0f, marker);
    }
    m.Pop();
}

void DemoScene::ToVirtual(float px, float py)
{
    if (mPixelWidth <= 0 || mPixelHeight <= 0) return;
    mTouchX = static_cast<int>(static_cast<int>(px) * (kVirtualWidth / mPixelWidth));
    // In a 1280 x 800 window, pixel (960, 200) becomes (720, 480): 960 * 0.75, and 600 pixels from
    // the top * 0.8.
    mTouchY = static_cast<int>((mPixelHeight - static_cast<int>(py)) * (kVirtualHeight / mPixelHeight));
}

bool DemoScene::onTouchBegan(float x, float y)
{
    ToVirtual(x, y);
    mTouched = mTouchDown = true;
    return true;
}

void DemoScene::onTouchMoved(float x, float y)
{
    ToVirtual(x, y);
}

void DemoScene::onTouchEnded(float x, float y)
{
    ToVirtual(x, y);
    // mTouched stays set, so the marker remains, now white.
    mTouchDown = false;
}

void DemoScene::onKeyReleased(int keyCode)
{
    mLastKey = keyCode;
}

}  // namespace testing_scene

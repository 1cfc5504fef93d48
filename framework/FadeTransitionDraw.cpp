/*
 * Paints the cover over whatever was drawn before it, and reports the first opaque fade-out frame
 * to UpdateF through mCovered.
 */
#include "framework/FadeTransition.h"

#include "graphics/Graphics.h"

namespace {

// The cover reaches past the bottom edge.
constexpr int kCoverOverhang = 8;

}  // namespace

void FadeTransition::Draw(Graphics* g)
{
    g->ClearClipRect();
    // The offset is taken off the height, so the bottom edge stays put.
    const int height = Board::mHeight - mTopOffset + kCoverOverhang;
    if (mLevel >= 1 && mState == kFadingOut) {
        g->SetColor(mRed, mGreen, mBlue, 255);
        g->FillRect(0, mTopOffset, Board::mWidth, height);
        mCovered = true;
        return;
    }
    g->SetColor(mRed, mGreen, mBlue, static_cast<uint8_t>(mLevel * 255));
    g->FillRect(0, mTopOffset, Board::mWidth, height);
    g->SetColor(255, 255, 255, 255);
}

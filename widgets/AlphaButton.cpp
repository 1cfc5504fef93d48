/*
 * Keeps a button's placement, pictures for four states, caption, colours and optional slider knob,
 * and turns them into hit tests and drawing. Pictures are held as pointers to slots that are
 * looked up at each draw, so a set may be loaded or replaced without telling the button, while the
 * overlay is held directly and may be owned. The current state picks the picture, cel, pressed
 * offset and caption colour, and updateF() moves the opacity towards its target between draws.
 * Giving a picture can set the size and setScale() then changes it, so the picture comes first;
 * hit tests and caption centring use the result.
 */
#include "widgets/AlphaButton.h"

#include <cstdio>

#include "graphics/Graphics.h"
#include "graphics/ImageFont.h"
#include "graphics/PCImage.h"

namespace {

// The range matches the four entries of the arrays kept per state, so this must hold before a
// state is used as an index.
bool ValidState(int state)
{
    return state >= 0 && state <= 3;
}

// An opacity 0-255 worked out in ints, kept inside a byte.
uint8_t ToByte(int v)
{
    return static_cast<uint8_t>(v < 0 ? 0 : v > 255 ? 255 : v);
}

}  // namespace

// init() deletes an owned overlay, so the pointer has to be null before the first call; otherwise
// it would delete an undefined address.
AlphaButton::AlphaButton() : mOverlay(nullptr), mOwnsOverlay(true)
{
    init();
}

// The id is stored after the delegated constructor has run, because init() sets it to 0.
AlphaButton::AlphaButton(int id) : AlphaButton()
{
    mID = id;
}

AlphaButton::~AlphaButton()
{
    if (mOwnsOverlay) delete mOverlay;
}

// Returns a used button to its defaults, not just a new one, which is why an owned overlay is
// freed before its pointer is cleared. Captions start as opaque black, and the tint is white but
// switched off.
void AlphaButton::init()
{
    if (mOwnsOverlay) delete mOverlay;
    mID = 0;
    mX = mY = 0;
    mWidth = mHeight = 0;
    mState = kNormal;
    mOffsetX = mOffsetY = 0;
    mPressedOffsetX = mPressedOffsetY = 0;
    mVisible = true;
    mZoneTouch = 0;
    mPadLeft = mPadRight = mPadTop = mPadBottom = 0;
    for (int s = 0; s < 4; ++s) {
        mImages[s] = nullptr;
        mCels[s][0] = mCels[s][1] = 0;
        mTextColors[s][0] = mTextColors[s][1] = mTextColors[s][2] = 0;
        mTextColors[s][3] = 255;
    }
    mOverlay = nullptr;
    mOverlayX = mOverlayY = 0;
    mOwnsOverlay = true;
    mCheckbox = false;
    mSliderKind = kNoSlider;
    mSliderLength = 0;
    mSliderPosition = 0;
    mFont = nullptr;
    mText[0] = '\0';
    mTextX = mTextY = 0;
    mHasText = false;
    mColor[0] = mColor[1] = mColor[2] = mColor[3] = 255;
    mHasColor = false;
    mAlpha = mWantedAlpha = 1.0f;
    mDisabledAlpha = 0;
    mLetManagerDraw = true;
    mScaled = false;
    mScaleX = mScaleY = 1.0f;
    mDownSound = 0;
}

// Images.

void AlphaButton::takeSizeFrom(PCImage** slot)
{
    // A slot whose set is not loaded yet leaves the size alone.
    if (!slot || !*slot) return;
    // The size is that of cel 0, whichever cel a state shows later.
    mWidth = (*slot)->GetCelWidth(0);
    mHeight = (*slot)->GetCelHeight(0);
}

// A null slot changes nothing here. Without all, the other states keep the slots they had, and a
// state without a slot draws no picture.
void AlphaButton::setImage(PCImage** slot, bool all)
{
    if (!slot) return;
    mImages[kNormal] = slot;
    if (all) mImages[kOver] = mImages[kPressed] = mImages[kDisabled] = slot;
    takeSizeFrom(slot);
}

// The normal picture decides the size. With all, even a null slot is stored, which empties the
// four states but keeps the size.
void AlphaButton::setImage(int state, PCImage** slot, bool all)
{
    if (all) {
        for (int s = 0; s < 4; ++s) mImages[s] = slot;
        takeSizeFrom(slot);
        return;
    }
    switch (state) {
        case kNormal:
            mImages[kNormal] = slot;
            takeSizeFrom(slot);
            break;
        case kOver:
            mImages[kOver] = slot;
            break;
        case kPressed:
            mImages[kPressed] = slot;
            // The pressed picture gives the size only while there is no normal slot, as for a
            // button that shows nothing until it is pressed.
            if (!mImages[kNormal]) takeSizeFrom(slot);
            break;
        case kDisabled:
            mImages[kDisabled] = slot;
            break;
        default:
            break;
    }
}

// Unlike setImage() with all, this leaves the size alone, so the touch area and the caption's
// place stay as they were.
void AlphaButton::replaceImages(PCImage** slot)
{
    for (int s = 0; s < 4; ++s) mImages[s] = slot;
}

PCImage** AlphaButton::imageSlot(int state) const
{
    return ValidState(state) ? mImages[state] : nullptr;
}

// A state outside 0 to 3 matches no turn of the loop, so no range check is needed; with all, the
// state is not looked at.
void AlphaButton::setCel(int state, int col, int row, bool all)
{
    for (int s = 0; s < 4; ++s) {
        if (!all && s != state) continue;
        mCels[s][0] = col;
        mCels[s][1] = row;
    }
}

int AlphaButton::celCol(int state) const
{
    return ValidState(state) ? mCels[state][0] : 0;
}
int AlphaButton::celRow(int state) const
{
    return ValidState(state) ? mCels[state][1] : 0;
}

// Unless shared, the button takes ownership and deletes the image later. The comparison matters
// when the same image is set again: without it the button would keep a pointer to an image it had
// just deleted.
void AlphaButton::SetOverLayImage(PCImage* image, int ox, int oy, bool shared)
{
    if (mOwnsOverlay && mOverlay != image) delete mOverlay;
    mOverlay = image;
    mOverlayX = ox;
    mOverlayY = oy;
    mOwnsOverlay = !shared;
}

// Placement.

void AlphaButton::setPosition(int x, int y)
{
    mX = x;
    mY = y;
}

void AlphaButton::move(int dx, int dy)
{
    mX += dx;
    mY += dy;
}

void AlphaButton::setOffset(int ox, int oy)
{
    mOffsetX = ox;
    mOffsetY = oy;
}

void AlphaButton::setPressedOffset(int px, int py)
{
    mPressedOffsetX = px;
    mPressedOffsetY = py;
}

void AlphaButton::setPadding(int left, int top, int right, int bottom)
{
    mPadLeft = left;
    mPadTop = top;
    mPadRight = right;
    mPadBottom = bottom;
}

void AlphaButton::setSize(int w, int h)
{
    mWidth = w;
    mHeight = h;
}

// Leaves out the slider's knob position, which draw() adds on its own.
int AlphaButton::drawX() const
{
    return mX + mOffsetX + (mState == kPressed ? mPressedOffsetX : 0);
}
int AlphaButton::drawY() const
{
    return mY + mOffsetY + (mState == kPressed ? mPressedOffsetY : 0);
}

// Caption and colours.

void AlphaButton::setText(const char* text, ImageFont* font, int tx, int ty)
{
    // Copies the caption, cutting it to the size of mText with its terminator; a null text becomes
    // an empty caption. The font is kept as a pointer and must outlive its use in draw().
    snprintf(mText, sizeof mText, "%s", text ? text : "");
    mFont = font;
    mTextX = tx;
    mTextY = ty;
    mHasText = true;
}

void AlphaButton::setTextColor(int state, uint8_t r, uint8_t g, uint8_t b, uint8_t a, bool all)
{
    for (int s = 0; s < 4; ++s) {
        if (!all && s != state) continue;
        mTextColors[s][0] = r;
        mTextColors[s][1] = g;
        mTextColors[s][2] = b;
        mTextColors[s][3] = a;
    }
}

void AlphaButton::setColor(uint8_t r, uint8_t g, uint8_t b, uint8_t a)
{
    mColor[0] = r;
    mColor[1] = g;
    mColor[2] = b;
    mColor[3] = a;
    mHasColor = true;
}

// Sets the target along with the current opacity, so that updateF() has nothing left to fade.
void AlphaButton::setAlpha(float a)
{
    mAlpha = mWantedAlpha = a;
}

// Enabling puts the state back to normal, whatever it was before. The alpha is stored in both
// cases, but draw() uses it only while the button is disabled.
void AlphaButton::setDisabled(bool disabled, int alpha)
{
    mState = disabled ? kDisabled : kNormal;
    mDisabledAlpha = alpha;
}

// Sliders.

void AlphaButton::makeSlider(int length, bool vertical)
{
    mSliderKind = vertical ? kVerticalSlider : kHorizontalSlider;
    mSliderLength = length;
    mSliderPosition = 0;
}

void AlphaButton::setSliderVal(float v)
{
    if (v < 0) v = 0;
    if (v > 1) v = 1;
    if (mSliderKind == kHorizontalSlider)
        mSliderPosition = static_cast<int>(v * mSliderLength);
    else if (mSliderKind == kVerticalSlider)
        mSliderPosition = static_cast<int>((1 - v) * mSliderLength);
}

// The inverse of setSliderVal(): vertical position 150 of 200 is 0.75 and gives 0.25. It limits a
// copy, so the stored position is unchanged, and the length test prevents a division by zero.
float AlphaButton::sliderVal() const
{
    if (mSliderKind == kNoSlider || mSliderLength <= 0) return 0;
    int position = mSliderPosition;
    if (position < 0) position = 0;
    if (position > mSliderLength) position = mSliderLength;
    float v = static_cast<float>(position) / static_cast<float>(mSliderLength);
    return mSliderKind == kVerticalSlider ? 1 - v : v;
}

// Writes the limited position back, whereas sliderVal() and draw() only limit their own copies.
void AlphaButton::correctSlider()
{
    if (mSliderPosition < 0) mSliderPosition = 0;
    if (mSliderPosition > mSliderLength) mSliderPosition = mSliderLength;
}

// Hit test.

bool AlphaButton::over(int px, int py, bool evenIfDisabled) const
{
    if (mState == kDisabled && !evenIfDisabled) return false;
    int originX = mX;
    int originY = mY;
    if (mSliderKind == kHorizontalSlider)
        originX += mSliderPosition;
    else if (mSliderKind == kVerticalSlider)
        originY += mSliderPosition;
    // Left and top padding are lower bounds, so negative values widen the area, while right and
    // bottom widen it when positive. With width 100, left -10 and right 10, dx may run from -10 to
    // 109. Draw offsets play no part here.
    int dx = px - originX;
    int dy = py - originY;
    return mPadLeft <= dx && dx < mWidth + mPadRight && mPadTop <= dy && dy < mHeight + mPadBottom;
}

// Frame update and drawing.

void AlphaButton::setScale(float sx, float sy)
{
    mScaleX = sx;
    mScaleY = sy;
    mScaled = true;
    // Works from the present size, so a picture or setSize() must have set it first. Width 100 at
    // x 50 with scale 0.5 becomes 50 at x 75, and the centre stays at 100.
    int newWidth = static_cast<int>(sx * mWidth);
    int newHeight = static_cast<int>(sy * mHeight);
    // Keep the centre where it was.
    mX += static_cast<int>((mWidth - newWidth) * 0.5f);
    mY += static_cast<int>((mHeight - newHeight) * 0.5f);
    mWidth = newWidth;
    mHeight = newHeight;
}

// Opacity moves by 0.025 per unit of step, so a full fade takes 40 units. Stopping at the target
// prevents swinging around it and lets a fade in end on exactly 1, the value for which draw()
// skips the colouring.
void AlphaButton::updateF(float step)
{
    float change = 0.025f * step;
    if (mAlpha < mWantedAlpha) {
        mAlpha += change;
        if (mAlpha > mWantedAlpha) mAlpha = mWantedAlpha;
    } else if (mAlpha > mWantedAlpha) {
        mAlpha -= change;
        if (mAlpha < mWantedAlpha) mAlpha = mWantedAlpha;
    }
}

void AlphaButton::draw(Graphics* g)
{
    if (!mVisible) return;
    bool colorized = false;
    // The fade, tint and caption colours are this button's own: whatever the
    // screen draws next keeps the colour it had before.
    const uint8_t before[4] = {g->GetRed(), g->GetGreen(), g->GetBlue(), g->GetAlpha()};

    if (mAlpha != 1.0f) {
        g->SetColorizeImages(true);
        g->SetColor(255, 255, 255, ToByte(static_cast<int>(mAlpha * 255)));
        colorized = true;
    }
    // A tint replaces the fade's opacity: it carries its own alpha.
    if (mState == kDisabled && mDisabledAlpha < 255) {
        g->SetColorizeImages(true);
        // The disabled opacity and the tint's alpha are multiplied on the byte scale: 128 and 128
        // give 128 * 128 / 255 = 64.
        if (mHasColor)
            g->SetColor(mColor[0], mColor[1], mColor[2], ToByte(mDisabledAlpha * mColor[3] / 255));
        else
            g->SetColor(255, 255, 255, ToByte(mDisabledAlpha));
        colorized = true;
    } else if (mHasColor) {
        g->SetColorizeImages(true);
        g->SetColor(mColor[0], mColor[1], mColor[2], mColor[3]);
        colorized = true;
    }

    int px = mX + mOffsetX;
    int py = mY + mOffsetY;
    // Limits a copy, so the knob is drawn within its track even when the stored position lies
    // beyond it.
    int knob = mSliderPosition;
    if (knob < 0) knob = 0;
    if (knob > mSliderLength) knob = mSliderLength;
    if (mSliderKind == kHorizontalSlider)
        px += knob;
    else if (mSliderKind == kVerticalSlider)
        py += knob;

    if (ValidState(mState)) {
        PCImage** slot = mImages[mState];
        int col = mCels[mState][0];
        int row = mCels[mState][1];
        if (mState == kPressed) {
            px += mPressedOffsetX;
            py += mPressedOffsetY;
        }
        // Both the slot and the picture in it may be null. The overlay is then left out as well,
        // but the caption below is still drawn.
        if (slot && *slot) {
            if (!mScaled) {
                g->DrawImageCel(*slot, px, py, col, row);
                if (mOverlay) g->DrawImage(mOverlay, px + mOverlayX, py + mOverlayY);
            } else {
                // The overlay's offset is scaled with the picture so that it stays on the same
                // spot of it; the button's own draw offsets are not scaled.
                g->DrawImageScaledTL(*slot, px, py, mScaleX, mScaleY, (*slot)->GetCelRect(col, row));
                if (mOverlay)
                    g->DrawImageScaledTL(mOverlay, px + static_cast<int>(mScaleX * mOverlayX),
                                         py + static_cast<int>(mScaleY * mOverlayY), mScaleX, mScaleY);
            }
        }
    }

    if (mHasText && mFont) {
        const uint8_t* c = mTextColors[ValidState(mState) ? mState : kNormal];
        uint8_t a = c[3];
        // The tint's alpha also thins the caption: 200 with a tint alpha of 128 becomes 100.
        if (mHasColor) a = static_cast<uint8_t>(a * mColor[3] / 255);
        g->SetFont(mFont);
        g->SetColorizeImages(true);
        g->SetColor(c[0], c[1], c[2], a);
        // Centred on the button's resting place, whatever its draw offset.
        g->WriteString(mText, mX + mWidth / 2 + mTextX, mY + mTextY, -1, 0);
        colorized = true;
    }

    // Colouring is switched off only if this draw switched it on, while the colour is put back in
    // every case.
    if (colorized) g->SetColorizeImages(false);
    g->SetColor(before[0], before[1], before[2], before[3]);
}

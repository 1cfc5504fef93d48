#pragma once

#include <cstdint>

class Graphics;
class ImageFont;
class PCImage;

// A pressable thing on a screen: one image slot (and cel) per visual state,
// with an optional overlay picture, caption, tint and an opacity that fades
// toward a wanted value. Check boxes toggle between normal and pressed;
// sliders carry a knob position along a track.
//
// Images are held as slots (the address of a resource global), so a button
// always draws whatever its set has loaded at that moment. Buttons play no
// sound: screens play the click when the manager reports a button.
class AlphaButton {
public:
    enum State { kNormal = 0, kOver = 1, kPressed = 2, kDisabled = 3 };
    enum SliderKind { kNoSlider = 0, kHorizontalSlider = 1, kVerticalSlider = 2 };
    static constexpr int kTextSize = 32;

    AlphaButton();
    explicit AlphaButton(int id);
    AlphaButton(const AlphaButton&) = delete;
    AlphaButton& operator=(const AlphaButton&) = delete;

    // Virtual operations, in slot order.
    virtual ~AlphaButton();
    virtual void setScale(float sx, float sy);
    virtual void updateF(float step);
    virtual void draw(Graphics* g);

    // Back to the initial values (an owned overlay is deleted first).
    void init();

    // Images. The size comes from cel 0 of the image in the slot, when the
    // slot holds one.
    void setImage(PCImage** slot, bool all);
    void setImage(int state, PCImage** slot, bool all);
    void replaceImages(PCImage** slot);
    void setOverImage(PCImage** slot) { mImages[kOver] = slot; }
    void setPressedImage(PCImage** slot) { mImages[kPressed] = slot; }
    void setDisabledImage(PCImage** slot) { mImages[kDisabled] = slot; }
    PCImage** imageSlot(int state) const;
    void setCel(int state, int col, int row, bool all);
    int celCol(int state) const;
    int celRow(int state) const;
    // A second picture drawn over the image; the button deletes it unless shared.
    void SetOverLayImage(PCImage* image, int ox, int oy, bool shared);

    // Placement.
    void setPosition(int x, int y);
    void move(int dx, int dy);
    void setOffset(int ox, int oy);
    void setPressedOffset(int px, int py);
    void setVisible(bool visible) { mVisible = visible; }
    bool visible() const { return mVisible; }
    void setPadding(int left, int top, int right, int bottom);
    int x() const { return mX; }
    int y() const { return mY; }
    int width() const { return mWidth; }
    int height() const { return mHeight; }
    void setSize(int w, int h);
    int offsetX() const { return mOffsetX; }
    int offsetY() const { return mOffsetY; }
    int drawX() const;
    int drawY() const;

    // Caption and colours.
    void setText(const char* text, ImageFont* font, int tx, int ty);
    const char* text() const { return mText; }
    bool hasText() const { return mHasText; }
    void setTextColor(int state, uint8_t r, uint8_t g, uint8_t b, uint8_t a, bool all);
    void setColor(uint8_t r, uint8_t g, uint8_t b, uint8_t a);
    void setAlpha(float a);
    void setWantedAlpha(float a) { mWantedAlpha = a; }
    float alpha() const { return mAlpha; }
    float wantedAlpha() const { return mWantedAlpha; }

    // State.
    int state() const { return mState; }
    void setState(int state) { mState = state; }
    int id() const { return mID; }
    void setID(int id) { mID = id; }
    void setDisabled(bool disabled, int alpha);
    bool disabled() const { return mState == kDisabled; }

    // Check boxes: a touch toggles between normal and pressed ("checked").
    void setIsCheckbox(bool on) { mCheckbox = on; }
    bool isCheckbox() const { return mCheckbox; }
    void setChecked(bool checked) { mState = checked ? kPressed : kNormal; }
    bool checked() const { return mState == kPressed; }

    // Sliders: the knob sits `sliderPosition` units along a track of
    // `sliderLength`. A vertical slider's value grows upwards.
    void makeSlider(int length, bool vertical);
    void setSliderVal(float v);
    float sliderVal() const;
    bool isSlider() const { return mSliderKind != kNoSlider; }
    int sliderKind() const { return mSliderKind; }
    int sliderLength() const { return mSliderLength; }
    int sliderPosition() const { return mSliderPosition; }
    void setSliderPosition(int position) { mSliderPosition = position; }
    void correctSlider();

    // Hit test against the button's rectangle widened by its padding; the
    // draw offset plays no part. Disabled buttons are missed unless asked.
    bool over(int px, int py, bool evenIfDisabled) const;

    // The touch number that holds a zone button, 0 when none.
    unsigned int zoneTouch() const { return mZoneTouch; }
    void setZoneTouch(unsigned int touch) { mZoneTouch = touch; }

    void setLetManagerDraw(bool on) { mLetManagerDraw = on; }
    bool letManagerDraw() const { return mLetManagerDraw; }
    void setDownSound(int sound) { mDownSound = sound; }
    int downSound() const { return mDownSound; }
    bool scaled() const { return mScaled; }
    float scaleX() const { return mScaleX; }
    float scaleY() const { return mScaleY; }

protected:
    // Size from cel 0 of the image in the slot, when there is one.
    void takeSizeFrom(PCImage** slot);

    int mID;
    int mX, mY;
    int mWidth, mHeight;
    int mState;
    int mOffsetX, mOffsetY;
    int mPressedOffsetX, mPressedOffsetY;
    bool mVisible;
    unsigned int mZoneTouch;
    int mPadLeft, mPadRight, mPadTop, mPadBottom;

    PCImage** mImages[4];
    int mCels[4][2];  // column, row per state

    PCImage* mOverlay;
    int mOverlayX, mOverlayY;
    bool mOwnsOverlay;

    bool mCheckbox;
    int mSliderKind;
    int mSliderLength;
    int mSliderPosition;

    ImageFont* mFont;
    char mText[kTextSize];
    int mTextX, mTextY;
    bool mHasText;
    uint8_t mTextColors[4][4];

    uint8_t mColor[4];
    bool mHasColor;
    float mAlpha, mWantedAlpha;
    int mDisabledAlpha;
    bool mLetManagerDraw;
    bool mScaled;
    float mScaleX, mScaleY;
    int mDownSound;
};

#pragma once

#include <cstdint>

#include "base/LinkedList.h"
#include "base/Rect.h"
#include "graphics/GraphicsState.h"
#include "platform/Mat4.h"

class ImageFont;
class PCImage;

namespace platform {
class Texture2D;
}

// The immediate-mode 2-D drawing context every board, widget and effect
// draws through. It works on a canvas of width x height logical units; with
// invert Y on (the screen's set-up) game code uses y down from the top-left
// corner and the context turns it into the renderer's y-up space. The model-
// view matrix already maps the canvas to the window when a scene draws, so
// only scissor boxes are converted to device pixels, with the display scale.
//
// Every image draw pushes the model-view matrix, multiplies it by the call's
// placement and draws the image's piece at the origin.
class Graphics {
public:
    enum DrawMode { kDrawNormal = 0, kDrawAdditive = 1, kDrawErase = 2 };

    // Screen context: initial state, then ResetDraw.
    Graphics(int width, int height);
    // Context for an image: invert Y on, size = the image's real size.
    explicit Graphics(PCImage* image);
    ~Graphics();
    Graphics(const Graphics&) = delete;
    Graphics& operator=(const Graphics&) = delete;

    // Set-up and state.
    void SetSize(int w, int h);
    int GetWidth() const { return mWidth; }
    int GetHeight() const { return mHeight; }
    void SetInvertY(bool on) { mInvertY = on; }
    bool HasInvertedY() const { return mInvertY; }
    void SetCoordinateScale(float sx, float sy);
    void SetDisplayScale(float sx, float sy);
    float GetDisplayScaleX() const { return mDisplayScaleX; }
    float GetDisplayScaleY() const { return mDisplayScaleY; }
    int ToScreenX(int x) const;
    int ToScreenY(int y) const;
    Rect GetRect(int x, int y, int w, int h) const;
    void SetDrawToImage(bool on) { mDrawToImage = on; }

    void SetColor(uint8_t r, uint8_t g, uint8_t b, uint8_t a);
    uint8_t GetRed() const { return mRed; }
    uint8_t GetGreen() const { return mGreen; }
    uint8_t GetBlue() const { return mBlue; }
    uint8_t GetAlpha() const { return mAlpha; }
    void SetColorizeImages(bool on);
    bool GetColorizeImages() const { return mColorizeImages; }
    // 0 normal, 1 additive, 2 erase; any other value is normal.
    void SetDrawMode(int mode);
    int GetDrawMode() const { return mDrawMode; }

    // Clipping: a logical rectangle, a device-pixel rectangle given top-down,
    // the area above the clip box, and off.
    void SetClipRect(int x, int y, int w, int h);
    void SetClipRectScreen(int x, int y, int w, int h);
    void FlipClipRect();
    void ClearClipRect();
    bool HasClip() const { return mClipOn; }

    void Translate(float dx, float dy);
    float GetTranslateX() const { return mTranslateX; }
    float GetTranslateY() const { return mTranslateY; }

    // Scales everything drawn after it about (cx, cy) until ResetScale. A
    // second SetScale replaces the first instead of adding to it.
    void SetScale(float sx, float sy, float cx, float cy);
    void ResetScale();
    bool HasScale() const { return mHasScale; }

    void PushState();
    void PopState();
    int SavedStateCount() const { return mSavedStates.Count(); }

    // The per-frame reset: colour, colorize, mode, translation, clip, scale.
    void ResetDraw();

    // Kept for callers; they draw nothing.
    void BeginDraw() {}
    void EndDraw() {}
    void ClearRect(int, int, int, int) {}
    void DrawLine(int, int, int, int) {}
    void DrawImageToRectF(PCImage*, float, float, float, float) {}

    // Filled rectangle in the current colour (images' colorize plays no part).
    void FillRect(int x, int y, int w, int h);

    // Whole images.
    void DrawScreen(PCImage* img);
    void DrawBackgroundImage(PCImage* img, int x, int y);
    void DrawTexture(platform::Texture2D* texture, int x, int y);
    void DrawTextureF(platform::Texture2D* texture, float x, float y);

    // Top-left placement; a rect is a piece relative to the image's source.
    void DrawImage(PCImage* img, int x, int y);
    void DrawImage(PCImage* img, int x, int y, const Rect& r);
    void DrawImageF(PCImage* img, float x, float y);
    void DrawImageF(PCImage* img, float x, float y, const Rect& r);
    void DrawImageCentered(PCImage* img, int x, int y);
    void DrawImageCentered(PCImage* img, int x, int y, const Rect& r);
    void DrawImageCenteredF(PCImage* img, float x, float y);
    void DrawImageCenteredF(PCImage* img, float x, float y, const Rect& r);

    // Cels, row-major; out-of-range cels draw nothing.
    void DrawImageCel(PCImage* img, int x, int y, int col, int row);
    void DrawImageCel(PCImage* img, int x, int y, int cel);
    void DrawImageCelF(PCImage* img, float x, float y, int col, int row);
    void DrawImageCelF(PCImage* img, float x, float y, int cel);

    // Transformed draws: (x, y) is the pivot, the image's centre lies at
    // pivot - (ox, oy); a positive angle (degrees) turns counter-clockwise.
    void DrawImageRotated(PCImage* img, int x, int y, float angle, int ox, int oy);
    void DrawImageRotated(PCImage* img, int x, int y, float angle, const Rect& r, int ox, int oy);
    void DrawImageRotatedF(PCImage* img, float x, float y, float angle, float ox, float oy);
    void DrawImageRotatedF(PCImage* img, float x, float y, float angle, const Rect& r, float ox, float oy);
    void DrawImageScaled(PCImage* img, int x, int y, float sx, float sy, int ox, int oy);
    void DrawImageScaled(PCImage* img, int x, int y, float sx, float sy, const Rect& r, int ox, int oy);
    void DrawImageScaledF(PCImage* img, float x, float y, float sx, float sy, float ox, float oy);
    void DrawImageScaledF(PCImage* img, float x, float y, float sx, float sy, const Rect& r, float ox, float oy);
    void DrawImageRotatedAndScaled(PCImage* img, int x, int y, float angle, float sx, float sy, int ox, int oy);
    void DrawImageRotatedAndScaled(PCImage* img, int x, int y, float angle, float sx, float sy, const Rect& r, int ox,
                                   int oy);
    void DrawImageRotatedAndScaledF(PCImage* img, float x, float y, float angle, float sx, float sy, float ox,
                                    float oy);
    void DrawImageRotatedAndScaledF(PCImage* img, float x, float y, float angle, float sx, float sy, const Rect& r,
                                    float ox, float oy);
    void DrawImageShearedF(PCImage* img, float x, float y, float shx, float shy, float ox, float oy);
    void DrawImageShearedF(PCImage* img, float x, float y, float shx, float shy, const Rect& r, float ox, float oy);
    void DrawImageShearedAndScaledF(PCImage* img, float x, float y, float shx, float shy, float sx, float sy, float ox,
                                    float oy);
    void DrawImageShearedAndScaledF(PCImage* img, float x, float y, float shx, float shy, float sx, float sy,
                                    const Rect& r, float ox, float oy);

    // Scaled with (x, y) as the top-left corner of the scaled picture.
    void DrawImageScaledTL(PCImage* img, int x, int y, float sx, float sy);
    void DrawImageScaledTL(PCImage* img, int x, int y, float sx, float sy, const Rect& r);
    void DrawImageScaledTLF(PCImage* img, float x, float y, float sx, float sy);
    void DrawImageScaledTLF(PCImage* img, float x, float y, float sx, float sy, const Rect& r);
    void DrawImageScaledTLFWithIntTranslate(PCImage* img, float x, float y, float sx, float sy, const Rect& r);

    // The bottom fraction p of second under the top 1 - p of first.
    void DrawPercentFromBottom(PCImage* first, PCImage* second, float x, float y, float p);
    // The part of the image inside the sector from a0 to a1 degrees about its
    // centre; 0 points right, angles grow clockwise on screen.
    void DrawImagePieF(PCImage* img, float x, float y, float a0, float a1);

    // Text (the font is not owned). Alignment: -1 left, 0 centred, 1 right.
    void SetFont(ImageFont* font) { mFont = font; }
    ImageFont* GetFont() const { return mFont; }
    void WriteString(const char* text, int x, int y, int unused, int align);
    void WriteStringF(const char* text, float x, float y, int unused, int align);
    void WriteStringCropped(const char* text, int x, int y, int maxWidth);
    void WriteStringCroppedF(const char* text, float x, float y, int maxWidth);
    void WriteStringRotated(const char* text, float x, float y, float angle);
    void WriteStringWordWrapped(const char* text, int x, int y, int boxWidth, int align);
    int WordWrappedHeight(const char* text, int boxWidth);
    int WordWrappedLines(const char* text, int boxWidth);
    void WriteStringS(const char*, float, float, int, int) {}
    void WriteStringScaled(const char*, int, int, float, float) {}
    void WriteStringRotatedAndScaled(const char*, int, int, float, float, float) {}

    // Whether a SetScale matrix is on the model-view stack (all contexts).
    static bool ScaleMatrixPushed();

private:
    void InitState(int width, int height);
    void ApplyDrawMode(int mode);
    void ApplyColorMaskRule();
    float PlaceX(float x) const { return mCoordScaleX * x + mTranslateX; }
    float PlaceY(float y) const;
    // Draws the image piece r (relative to the image's source) at the origin
    // of the model-view matrix times placement.
    void DrawPiece(PCImage* img, const Rect& r, const platform::Mat4& placement);
    // (x, y) is the top-left corner of a piece drawnHeight tall.
    void DrawTopLeft(PCImage* img, float x, float y, const Rect& r, float drawnHeight);
    // The pivot family; transform is what stands between the move to the
    // pivot and the move of the piece's centre (rotation, shear, scale).
    void DrawAboutPivot(PCImage* img, float x, float y, const Rect& r, float halfW, float halfH, float ox, float oy,
                        const platform::Mat4& transform);
    Rect WholeImage(PCImage* img) const;
    Rect CelRect(PCImage* img, int col, int row, bool* inRange) const;
    // Lays out a wrapped block; draw false only counts. Returns the lines.
    int WrapText(const char* text, int x, int y, int boxWidth, int align, bool draw, bool lineFeedEndsWord);

    int mWidth, mHeight;
    bool mInvertY = false;
    float mCoordScaleX = 1, mCoordScaleY = 1;
    float mDisplayScaleX = 1, mDisplayScaleY = 1;
    float mTranslateX = 0, mTranslateY = 0;
    uint8_t mRed = 255, mGreen = 255, mBlue = 255, mAlpha = 255;
    float mColor[4] = {1, 1, 1, 1};
    bool mColorizeImages = false;
    float mImageColor[4] = {1, 1, 1, 1};
    int mDrawMode = kDrawNormal;
    uint32_t mBlendSource, mBlendDestination;
    bool mClipOn = false;
    int mClipX = 0, mClipY = 0, mClipW = 0, mClipH = 0;
    bool mHasScale = false;
    ImageFont* mFont = nullptr;
    LinkedList<GraphicsState*> mSavedStates;
    bool mDrawToImage = false;
    PCImage* mTargetImage = nullptr;
};

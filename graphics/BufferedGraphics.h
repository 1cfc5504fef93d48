/*
 * Holds the command list, the drawing settings and the target of one recorder, with the drawing
 * methods that fill the list. Every command is a heap object owned by the list, while images,
 * fonts and the target are borrowed and have to outlive their use in EndDraw. BeginDraw empties
 * the list, the drawing calls append to it, and EndDraw reads it without emptying it. Size and
 * font are read from this object, the size at replay and the font when a text is written.
 */
#pragma once

#include <cstdint>

#include "base/LinkedList.h"
#include "base/Rect.h"

class Graphics;
class ImageFont;
class PCImage;

// Drawing recorded into a home-made image: calls between BeginDraw and
// EndDraw are kept, and EndDraw replays them through a short-lived Graphics
// into the image's render texture, cleared to transparent first. Alpha
// accumulates as coverage (a + (1 - a) * b), so the picture can be drawn over
// anything later. Every record replays in opaque white: the colour and
// colorize flag set here are only stored.
//
// Call EndDraw outside the scene's drawing (from an update or a constructor).
class BufferedGraphics {
public:
    // Each kind selects the Graphics call that replays the command and so the fields it reads. A
    // piece kind is its plain kind plus 1 and also uses rect, as in kScaled = 4 and kScaledPiece =
    // 5.
    enum Kind {
        kImage = 0,
        kImagePiece = 1,
        kRotated = 2,
        kRotatedPiece = 3,
        kScaled = 4,
        kScaledPiece = 5,
        kRotatedAndScaled = 6,
        kRotatedAndScaledPiece = 7,
        kText = 8,
    };

    // One recorded call; fields the call does not set keep the defaults below, which leave the
    // drawing unturned and unscaled.
    struct BufferedCmd {
        explicit BufferedCmd(int kind);
        ~BufferedCmd();
        // A copy would share text, and both destructors would delete it.
        BufferedCmd(const BufferedCmd&) = delete;
        BufferedCmd& operator=(const BufferedCmd&) = delete;

        int kind;
        PCImage* image = nullptr;
        ImageFont* font = nullptr;
        float x = 0, y = 0;
        float scaleX = 1, scaleY = 1;
        float angle = 0;
        float offsetX = 0, offsetY = 0;
        Rect rect{0, 0, 0, 0};
        int align = 0;
        char* text = nullptr;  // owned copy
        uint8_t r = 255, g = 255, b = 255, a = 255;
    };

    explicit BufferedGraphics(PCImage* target);
    ~BufferedGraphics();
    // The commands are owned through raw pointers, which a copied list would delete a second time.
    BufferedGraphics(const BufferedGraphics&) = delete;
    BufferedGraphics& operator=(const BufferedGraphics&) = delete;

    void BeginDraw();
    void EndDraw();
    void ClearCmdList();
    int CommandCount() const { return mCommands.Count(); }
    // The pointers stay valid only until BeginDraw, ClearCmdList or the destructor deletes the
    // commands.
    const LinkedList<BufferedCmd*>& Commands() const { return mCommands; }

    void SetColor(uint8_t r, uint8_t g, uint8_t b, uint8_t a);
    uint8_t GetRed() const { return mRed; }
    uint8_t GetGreen() const { return mGreen; }
    uint8_t GetBlue() const { return mBlue; }
    uint8_t GetAlpha() const { return mAlpha; }
    void SetColorizeImages(bool on) { mColorizeImages = on; }
    // Read when the replay starts, so the last size set before EndDraw holds for all recorded
    // commands; the height is what Y is flipped against.
    void SetSize(int w, int h);
    int GetWidth() const { return mWidth; }
    int GetHeight() const { return mHeight; }
    void SetFont(ImageFont* font) { mFont = font; }

    void DrawImage(PCImage* img, int x, int y);
    void DrawImageF(PCImage* img, float x, float y);
    void DrawImage(PCImage* img, int x, int y, const Rect& r);
    void DrawImageF(PCImage* img, float x, float y, const Rect& r);
    void DrawImageCel(PCImage* img, int x, int y, int col, int row);
    void DrawImageCelF(PCImage* img, float x, float y, int col, int row);
    void DrawImageCel(PCImage* img, int x, int y, int cel);
    void DrawImageCelF(PCImage* img, float x, float y, int cel);
    void DrawImageRotated(PCImage* img, int x, int y, float angle, int ox, int oy);
    void DrawImageRotatedF(PCImage* img, float x, float y, float angle, float ox, float oy);
    void DrawImageRotated(PCImage* img, int x, int y, float angle, const Rect& r, int ox, int oy);
    void DrawImageRotatedF(PCImage* img, float x, float y, float angle, const Rect& r, float ox, float oy);
    void DrawImageScaled(PCImage* img, int x, int y, float sx, float sy, int ox, int oy);
    void DrawImageScaledF(PCImage* img, float x, float y, float sx, float sy, float ox, float oy);
    void DrawImageScaled(PCImage* img, int x, int y, float sx, float sy, const Rect& r, int ox, int oy);
    void DrawImageScaledF(PCImage* img, float x, float y, float sx, float sy, const Rect& r, float ox, float oy);
    void DrawImageRotatedAndScaled(PCImage* img, int x, int y, float angle, float sx, float sy, int ox, int oy);
    void DrawImageRotatedAndScaledF(PCImage* img, float x, float y, float angle, float sx, float sy, float ox,
                                    float oy);
    void DrawImageRotatedAndScaled(PCImage* img, int x, int y, float angle, float sx, float sy, const Rect& r, int ox,
                                   int oy);
    void DrawImageRotatedAndScaledF(PCImage* img, float x, float y, float angle, float sx, float sy, const Rect& r,
                                    float ox, float oy);
    // The unused value is dropped; the replay passes -1 in its place.
    void WriteString(const char* text, int x, int y, int unused, int align);
    void WriteStringF(const char* text, float x, float y, int unused, int align);

    // Not recorded.
    void DrawImageCentered(PCImage*, int, int) {}
    void DrawImageCentered(PCImage*, int, int, const Rect&) {}
    void DrawImageCenteredF(PCImage*, float, float) {}
    void DrawImageCenteredF(PCImage*, float, float, const Rect&) {}

private:
    BufferedCmd* Record(int kind, PCImage* img, float x, float y);
    // A drawing turned by angle and scaled by (sx, sy) about the offset.
    BufferedCmd* RecordTransformed(int kind, PCImage* img, float x, float y, float angle, float sx, float sy, float ox,
                                   float oy);
    // Takes the border off a cel; the rectangle comes back unchanged for a null image or one
    // without a border.
    Rect CelPiece(PCImage* img, const Rect& cel) const;
    void Render();
    void Execute(Graphics* g, const BufferedCmd& cmd);

    int mWidth, mHeight;
    uint8_t mRed = 255, mGreen = 255, mBlue = 255, mAlpha = 255;
    bool mColorizeImages = false;
    ImageFont* mFont = nullptr;
    LinkedList<BufferedCmd*> mCommands;
    // Borrowed, may be null; its render texture is asked for anew in each EndDraw.
    PCImage* mTarget;
};

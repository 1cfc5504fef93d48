#pragma once

// Pictures and a small bitmap font made in code for the widget screenshot:
// buttons with a gradient and a rim, a soft glowing dot, a check box, and
// a 5 x 7 capital font drawn three times as large.

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "tests/common/GLTestWindow.h"

namespace test_art {

using testing_gl::Rgba;

inline int Mix(int a, int b, float t)
{
    return static_cast<int>(a + (b - a) * t);
}

// Coverage of a rounded rectangle of w x h with corner radius r at (x, y).
inline float RoundedCoverage(int x, int y, int w, int h, float r)
{
    float px = x + 0.5f;
    float py = y + 0.5f;
    float cx = std::clamp(px, r, w - r);
    float cy = std::clamp(py, r, h - r);
    float d = std::hypot(px - cx, py - cy);
    return std::clamp(r - d + 0.5f, 0.0f, 1.0f);
}

// One button face: top colour fading to bottom colour inside a light rim.
inline Rgba ButtonFace(int x, int y, int w, int h, Rgba top, Rgba bottom)
{
    float cover = RoundedCoverage(x, y, w, h, 12);
    float inner = RoundedCoverage(x - 3, y - 3, w - 6, h - 6, 9);
    if (x < 3 || y < 3) inner = 0;
    float t = static_cast<float>(y) / h;
    Rgba face{Mix(top.r, bottom.r, t), Mix(top.g, bottom.g, t), Mix(top.b, bottom.b, t), 255};
    Rgba rim{230, 230, 240, 255};
    Rgba c{Mix(rim.r, face.r, inner), Mix(rim.g, face.g, inner), Mix(rim.b, face.b, inner), 0};
    c.a = static_cast<int>(255 * cover);
    return c;
}

// A white dot that fades out from its centre.
inline Rgba Glow(int x, int y, int size)
{
    float half = size / 2.0f;
    float d = std::hypot(x + 0.5f - half, y + 0.5f - half) / half;
    float a = std::clamp(1 - d, 0.0f, 1.0f);
    return Rgba{255, 255, 255, static_cast<int>(255 * a * a)};
}

// Two 40 x 40 cels: an empty box and a ticked one.
inline Rgba CheckBox(int x, int y)
{
    int cel = x / 40;
    int cx = x % 40;
    Rgba c = ButtonFace(cx, y, 40, 40, Rgba{250, 250, 250, 255}, Rgba{200, 200, 210, 255});
    if (cel == 1) {
        // The tick: two thick strokes.
        float u = static_cast<float>(cx);
        float v = static_cast<float>(y);
        bool left = u >= 9 && u <= 18 && std::fabs(v - (u + 12)) < 3.5f;
        bool right = u >= 16 && u <= 32 && std::fabs(v - (46 - u)) < 3.5f;
        if (left || right) c = Rgba{30, 150, 60, 255};
    }
    return c;
}

// Glyph rows of the capitals the screenshot needs, 5 columns each.
inline const char* const* GlyphRows(char c)
{
    static const char* const kA[] = {".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"};
    static const char* const kD[] = {"####.", "#...#", "#...#", "#...#", "#...#", "#...#", "####."};
    static const char* const kE[] = {"#####", "#....", "#....", "####.", "#....", "#....", "#####"};
    static const char* const kI[] = {"#####", "..#..", "..#..", "..#..", "..#..", "..#..", "#####"};
    static const char* const kL[] = {"#....", "#....", "#....", "#....", "#....", "#....", "#####"};
    static const char* const kN[] = {"#...#", "##..#", "#.#.#", "#..##", "#...#", "#...#", "#...#"};
    static const char* const kO[] = {".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."};
    static const char* const kP[] = {"####.", "#...#", "#...#", "####.", "#....", "#....", "#...."};
    static const char* const kS[] = {".####", "#....", "#....", ".###.", "....#", "....#", "####."};
    static const char* const kT[] = {"#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."};
    static const char* const kU[] = {"#...#", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."};
    static const char* const kY[] = {"#...#", "#...#", ".#.#.", "..#..", "..#..", "..#..", "..#.."};
    switch (c) {
        case 'A':
            return kA;
        case 'D':
            return kD;
        case 'E':
            return kE;
        case 'I':
            return kI;
        case 'L':
            return kL;
        case 'N':
            return kN;
        case 'O':
            return kO;
        case 'P':
            return kP;
        case 'S':
            return kS;
        case 'T':
            return kT;
        case 'U':
            return kU;
        case 'Y':
            return kY;
        default:
            return nullptr;
    }
}

constexpr const char* kLetters = "ADEILNOPSTUY";
constexpr int kPixel = 3;  // each font dot is 3 x 3 texels
constexpr int kGlyphW = 5 * kPixel;
constexpr int kGlyphH = 7 * kPixel;
constexpr int kAdvance = kGlyphW + kPixel;

// The font picture: every letter of kLetters side by side, in white.
inline Rgba FontPixel(int x, int y)
{
    int index = x / kGlyphW;
    const char* const* rows = GlyphRows(kLetters[index]);
    int col = (x % kGlyphW) / kPixel;
    int row = y / kPixel;
    bool on = rows && row < 7 && rows[row][col] == '#';
    return on ? Rgba{255, 255, 255, 255} : Rgba{255, 255, 255, 0};
}

inline int FontImageWidth()
{
    return static_cast<int>(std::strlen(kLetters)) * kGlyphW;
}

// The glyph description of that picture; a space only advances.
inline std::string FontDescription()
{
    std::string fnt = "info face=\"blocks\"\nchars count=13\n";
    for (int i = 0; kLetters[i]; ++i)
        fnt += "char id=" + std::to_string(static_cast<int>(kLetters[i])) + " x=" + std::to_string(i * kGlyphW) +
               " y=0 width=" + std::to_string(kGlyphW) + " height=" + std::to_string(kGlyphH) +
               " xoffset=0 yoffset=0 xadvance=" + std::to_string(kAdvance) + "\n";
    fnt += "char id=32 x=0 y=0 width=0 height=0 xoffset=0 yoffset=0 xadvance=" + std::to_string(kAdvance) + "\n";
    return fnt;
}

}  // namespace test_art

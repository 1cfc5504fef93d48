#pragma once

// Colours and pictures as the tests look at them: a PNG the game wrote read
// back into RGBA rows from the top, and colours compared within a small
// tolerance.

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace testing_pictures {

struct Rgba {
    int r, g, b, a;
};

inline ::testing::AssertionResult Near(const Rgba& got, const Rgba& want, int tolerance = 2)
{
    if (std::abs(got.r - want.r) <= tolerance && std::abs(got.g - want.g) <= tolerance &&
        std::abs(got.b - want.b) <= tolerance && std::abs(got.a - want.a) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got (" << got.r << ", " << got.g << ", " << got.b << ", " << got.a
                                         << "), want (" << want.r << ", " << want.g << ", " << want.b << ", " << want.a
                                         << ")";
}

// A picture file's pixels, four bytes each, rows from the top.
struct Picture {
    int width = 0, height = 0;
    std::vector<unsigned char> rgba;

    // Empty (no width) when the file cannot be read as a picture.
    static Picture Load(const std::string& path)
    {
        Picture p;
        SDL_Surface* loaded = IMG_Load(path.c_str());
        SDL_Surface* converted = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
        if (converted) {
            p.width = converted->w;
            p.height = converted->h;
            for (int y = 0; y < converted->h; ++y) {
                const auto* row = static_cast<const unsigned char*>(converted->pixels) + y * converted->pitch;
                p.rgba.insert(p.rgba.end(), row, row + 4 * converted->w);
            }
        }
        SDL_FreeSurface(converted);
        SDL_FreeSurface(loaded);
        return p;
    }

    bool Ok() const { return width > 0 && height > 0; }

    // The pixel at x, y from the top left; -1s outside the picture.
    Rgba At(int x, int y) const
    {
        if (x < 0 || y < 0 || x >= width || y >= height) return Rgba{-1, -1, -1, -1};
        const unsigned char* p = &rgba[(static_cast<size_t>(y) * width + x) * 4];
        return Rgba{p[0], p[1], p[2], p[3]};
    }
};

// The two pictures are of one size with the same colour in every pixel
// (their alpha, of screenshots always opaque, aside); else where the first
// difference is, how many pixels differ and by how much at the most.
inline ::testing::AssertionResult SamePixels(const Picture& a, const Picture& b)
{
    if (!a.Ok() || !b.Ok()) return ::testing::AssertionFailure() << "a picture could not be read";
    if (a.width != b.width || a.height != b.height)
        return ::testing::AssertionFailure()
               << a.width << " x " << a.height << " against " << b.width << " x " << b.height;
    size_t differing = 0, first = 0;
    int worst = 0;
    for (size_t i = 0; i < a.rgba.size(); i += 4) {
        int d = 0;
        for (size_t c = 0; c < 3; ++c) d = std::max(d, std::abs(a.rgba[i + c] - b.rgba[i + c]));
        if (d == 0) continue;
        if (differing++ == 0) first = i / 4;
        worst = std::max(worst, d);
    }
    if (differing == 0) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << differing << " pixels differ, the worst by " << worst << ", the first at ("
                                         << first % a.width << ", " << first / a.width << ")";
}

}  // namespace testing_pictures

#pragma once
// A drawing surface for one picture: a cairo ARGB32 image plus the few pixel
// operations cairo lacks (blur, per-pixel shading, alpha masks).
#include <cairo.h>
#include <cstdint>
#include <string>

struct Rgba {
    double r, g, b, a;
};
Rgba rgb(int hex, double a = 1.0);  // 0xRRGGBB
Rgba mix(Rgba x, Rgba y, double t);
Rgba lighten(Rgba c, double t);  // towards white
Rgba darken(Rgba c, double t);   // towards black

class Canvas {
public:
    Canvas(int w, int h);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    int width() const { return mW; }
    int height() const { return mH; }
    cairo_t* cr() { return mCr; }
    cairo_surface_t* surface() { return mSurface; }

    // Premultiplied pixel access (cairo's native layout).
    uint32_t* row(int y);
    void setPixel(int x, int y, Rgba c);  // c not premultiplied, replaces
    Rgba pixel(int x, int y);             // unpremultiplied

    void clear();
    void blur(double radius);  // three box passes, alpha and colour
    void multiplyAlpha(double f);
    void tintAlphaMask(Rgba c);  // keep alpha, replace colour
    void paintOnto(Canvas& dst, double x, double y, double alpha = 1.0);
    // Copies a w x h region of this canvas at (sx, sy) into dst at (dx, dy),
    // replacing what is there.
    void copyRegion(Canvas& dst, int sx, int sy, int w, int h, int dx, int dy);

    bool writePng(const std::string& path);

private:
    int mW, mH;
    cairo_surface_t* mSurface;
    cairo_t* mCr;
};

void setSource(cairo_t* cr, Rgba c);

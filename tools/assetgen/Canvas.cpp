/*
 * Keeps one cairo image and its drawing context, and works on the same memory directly where cairo
 * has no operation for it. Colours travel as plain doubles from 0 to 1, while stored pixels are
 * premultiplied, so pack() multiplies by alpha and pixel() divides it out again. Cairo may hold
 * drawing back, so row() flushes before it hands out memory, and code that writes through that
 * pointer must mark the surface dirty before cairo draws on it again.
 */
#include "Canvas.h"

#include <algorithm>
#include <cmath>
#include <vector>

Rgba rgb(int hex, double a)
{
    return {((hex >> 16) & 255) / 255.0, ((hex >> 8) & 255) / 255.0, (hex & 255) / 255.0, a};
}
// t is not clamped: 0 gives x, 1 gives y. lighten and darken pass the colour's own alpha in the
// target, so alpha stays unchanged there.
Rgba mix(Rgba x, Rgba y, double t)
{
    return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
}
Rgba lighten(Rgba c, double t)
{
    return mix(c, {1, 1, 1, c.a}, t);
}
Rgba darken(Rgba c, double t)
{
    return mix(c, {0, 0, 0, c.a}, t);
}

void setSource(cairo_t* cr, Rgba c)
{
    cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
}

Canvas::Canvas(int w, int h) : mW(w), mH(h)
{
    mSurface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    mCr = cairo_create(mSurface);
    clear();
}

Canvas::~Canvas()
{
    // cairo_create took its own reference to the surface, so both calls are needed to free the
    // image.
    cairo_destroy(mCr);
    cairo_surface_destroy(mSurface);
}

uint32_t* Canvas::row(int y)
{
    cairo_surface_flush(mSurface);
    unsigned char* data = cairo_image_surface_get_data(mSurface);
    // The stride is in bytes, hence the cast only after the sum. y is not checked and must lie in
    // 0 to mH - 1.
    return reinterpret_cast<uint32_t*>(data + y * cairo_image_surface_get_stride(mSurface));
}

static uint32_t pack(Rgba c)
{
    double a = std::clamp(c.a, 0.0, 1.0);
    auto ch = [a](double v) { return static_cast<uint32_t>(std::lround(std::clamp(v, 0.0, 1.0) * a * 255.0)); };
    // For {1, 0.5, 0, 0.5} this gives 0x80804000. Clamping first keeps a channel from exceeding
    // alpha or spilling into the next byte.
    return (static_cast<uint32_t>(std::lround(a * 255.0)) << 24) | (ch(c.r) << 16) | (ch(c.g) << 8) | ch(c.b);
}

void Canvas::setPixel(int x, int y, Rgba c)
{
    if (x < 0 || y < 0 || x >= mW || y >= mH) return;
    row(y)[x] = pack(c);
    cairo_surface_mark_dirty(mSurface);
}

Rgba Canvas::pixel(int x, int y)
{
    if (x < 0 || y < 0 || x >= mW || y >= mH) return {0, 0, 0, 0};
    uint32_t p = row(y)[x];
    double a = (p >> 24) / 255.0;
    // Fully transparent pixels hold no colour, and dividing by their alpha would fail.
    if (a <= 0) return {0, 0, 0, 0};
    return {((p >> 16) & 255) / 255.0 / a, ((p >> 8) & 255) / 255.0 / a, (p & 255) / 255.0 / a, a};
}

void Canvas::clear()
{
    cairo_save(mCr);
    cairo_set_operator(mCr, CAIRO_OPERATOR_CLEAR);
    cairo_paint(mCr);
    cairo_restore(mCr);
}

// One horizontal or vertical box pass over the four premultiplied channels.
static void boxPass(std::vector<float>& px, int w, int h, int r, bool horizontal)
{
    // Results go to a side buffer because the running sum still needs the old values up to r
    // behind i.
    std::vector<float> line(static_cast<size_t>(std::max(w, h)) * 4);
    int n = horizontal ? w : h, lines = horizontal ? h : w;
    for (int l = 0; l < lines; ++l) {
        auto at = [&](int i) -> float* {
            int x = horizontal ? i : l, y = horizontal ? l : i;
            return &px[(static_cast<size_t>(y) * w + x) * 4];
        };
        for (int c = 0; c < 4; ++c) {
            double sum = 0;
            for (int i = -r; i <= r; ++i)
                if (i >= 0 && i < n) sum += at(i)[c];
            for (int i = 0; i < n; ++i) {
                // Divides by the full window at the borders too, so the outside counts as
                // transparent. With r = 1, the row 0 0 90 0 0 becomes 0 30 30 30 0.
                line[static_cast<size_t>(i) * 4 + c] = static_cast<float>(sum / (2 * r + 1));
                int out = i - r, in = i + r + 1;
                if (out >= 0) sum -= at(out)[c];
                if (in < n) sum += at(in)[c];
            }
        }
        for (int i = 0; i < n; ++i)
            for (int c = 0; c < 4; ++c) at(i)[c] = line[static_cast<size_t>(i) * 4 + c];
    }
}

void Canvas::blur(double radius)
{
    // Radius 3 gives r = 2, and three passes spread a pixel by up to 6. The minimum of 1 means
    // radius 0 still blurs.
    int r = std::max(1, static_cast<int>(std::lround(radius / 1.7)));
    std::vector<float> px(static_cast<size_t>(mW) * mH * 4);
    for (int y = 0; y < mH; ++y) {
        uint32_t* p = row(y);
        for (int x = 0; x < mW; ++x)
            for (int c = 0; c < 4; ++c) px[(static_cast<size_t>(y) * mW + x) * 4 + c] = (p[x] >> (c * 8)) & 255;
    }
    for (int pass = 0; pass < 3; ++pass) {
        boxPass(px, mW, mH, r, true);
        boxPass(px, mW, mH, r, false);
    }
    for (int y = 0; y < mH; ++y) {
        uint32_t* p = row(y);
        for (int x = 0; x < mW; ++x) {
            uint32_t v = 0;
            float* q = &px[(static_cast<size_t>(y) * mW + x) * 4];
            // Alpha is rounded first so the colours can be capped at it, as premultiplied pixels
            // require.
            uint32_t a = static_cast<uint32_t>(std::clamp(std::lround(q[3]), 0L, 255L));
            for (int c = 0; c < 3; ++c)
                v |= std::min<uint32_t>(a, static_cast<uint32_t>(std::clamp(std::lround(q[c]), 0L, 255L))) << (c * 8);
            p[x] = v | (a << 24);
        }
    }
    cairo_surface_mark_dirty(mSurface);
}

void Canvas::multiplyAlpha(double f)
{
    for (int y = 0; y < mH; ++y) {
        uint32_t* p = row(y);
        for (int x = 0; x < mW; ++x) {
            uint32_t v = 0;
            // Colour bytes shrink along with alpha because they are premultiplied. f must stay
            // within 0 to 1, or a byte could overflow into its neighbour.
            for (int c = 0; c < 4; ++c)
                v |= static_cast<uint32_t>(std::lround(((p[x] >> (c * 8)) & 255) * f)) << (c * 8);
            p[x] = v;
        }
    }
    cairo_surface_mark_dirty(mSurface);
}

void Canvas::tintAlphaMask(Rgba c)
{
    for (int y = 0; y < mH; ++y) {
        uint32_t* p = row(y);
        // The old alpha is scaled by c.a: 128 with c.a = 0.5 becomes 64.
        for (int x = 0; x < mW; ++x) p[x] = pack({c.r, c.g, c.b, c.a * (p[x] >> 24) / 255.0});
    }
    cairo_surface_mark_dirty(mSurface);
}

void Canvas::paintOnto(Canvas& dst, double x, double y, double alpha)
{
    cairo_surface_flush(mSurface);
    cairo_t* d = dst.cr();
    cairo_save(d);
    cairo_set_source_surface(d, mSurface, x, y);
    cairo_paint_with_alpha(d, alpha);
    cairo_restore(d);
}

void Canvas::copyRegion(Canvas& dst, int sx, int sy, int w, int h, int dx, int dy)
{
    for (int j = 0; j < h; ++j) {
        int syy = sy + j, dyy = dy + j;
        if (dyy < 0 || dyy >= dst.height()) continue;
        uint32_t* out = dst.row(dyy);
        uint32_t* in = (syy >= 0 && syy < mH) ? row(syy) : nullptr;
        for (int i = 0; i < w; ++i) {
            int sxx = sx + i, dxx = dx + i;
            if (dxx < 0 || dxx >= dst.width()) continue;
            // Parts outside the source are written as transparent, so the target area is still
            // fully replaced.
            out[dxx] = (in && sxx >= 0 && sxx < mW) ? in[sxx] : 0;
        }
    }
    cairo_surface_mark_dirty(dst.surface());
}

bool Canvas::writePng(const std::string& path)
{
    cairo_surface_flush(mSurface);
    return cairo_surface_write_to_png(mSurface, path.c_str()) == CAIRO_STATUS_SUCCESS;
}

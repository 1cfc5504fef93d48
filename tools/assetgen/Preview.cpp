/*
 * Lays out everything the generator made on one large PNG for checking by eye: font samples, then
 * sound waveforms, then the pictures in manifest order. The sheet's height is worked out first
 * from the counts, and a running y then walks down with the same row sizes, so a change to a row's
 * height has to be made in both places. It must run after generation, because it reads the
 * finished fonts, sounds and pictures out of g.
 */
#include "Preview.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "Families.h"
#include "JewelGeometry.h"
#include "Manifest.h"

// g.fonts must hold at least four fonts and g.images a picture for each manifest path, since both
// are dereferenced directly. Returns what writePng reports.
bool writeContactSheet(Generated& g, const std::string& path)
{
    const int gap = 20, labelH = 26;
    // Pictures: scaled to fit a cell, labelled with name, size and grid.
    const int pcols = 8, cellW = 236, cellH = 150;
    int n = static_cast<int>(imageAssets().size());
    // Rounds up, so 17 pictures take 3 rows of 8.
    int pictureRows = (n + pcols - 1) / pcols;
    int fontsH = 4 * 90;
    const int scols = 6, soundW = 300, soundH = 56;
    int soundRows = (static_cast<int>(g.sounds.size()) + scols - 1) / scols;
    fontsH += soundRows * (soundH + 34) + 10;
    int width = pcols * (cellW + 14) + 2 * gap;
    int height = gap + fontsH + pictureRows * (cellH + labelH + 14) + gap + 60;
    Canvas sheet(width, height);
    cairo_t* cr = sheet.cr();
    cairo_set_source_rgb(cr, 0.16, 0.16, 0.19);
    cairo_paint(cr);
    TextStyle label;
    label.face = Face::Body;
    label.size = 14;
    label.fill = rgb(0xf0f0f0);
    // Squares of 8 pixels behind a picture make its transparent parts visible; those at the right
    // and bottom edges are cut to its size.
    auto checker = [&](double x, double y, double w, double h) {
        for (double j = 0; j < h; j += 8)
            for (double i = 0; i < w; i += 8) {
                bool dark = (static_cast<int>(i / 8) + static_cast<int>(j / 8)) % 2;
                cairo_rectangle(cr, x + i, y + j, std::min(8.0, w - i), std::min(8.0, h - j));
                cairo_set_source_rgb(cr, dark ? 0.32 : 0.42, dark ? 0.32 : 0.42, dark ? 0.36 : 0.46);
                cairo_fill(cr);
            }
    };
    int y = gap;
    // Font samples, written through the glyph tables with the game's set-ups.
    const char* samples[4] = {"0123456789 1,234,567 X3 -", "0123456789 12 (15) 1,234",
                              "\xc0 bient\xf4t! \xc7"
                              "a \xe9t\xe9 \xe7\xe0\xe9\xee\xf5\xfc \xbf\xa1 \xc6\xd8\xdf",
                              "Facetfall Headings 123"};
    // The samples hold one byte per character, not the UTF-8 that drawText takes. One literal is
    // split after \xc7 because the letter a that follows would otherwise be read as part of the
    // escape.
    for (int f = 0; f < 4; ++f) {
        drawText(sheet, "font: " + g.fonts[f]->name, gap, y + 18, label);
        writeBitmapText(sheet, *g.fonts[f], samples[f], gap + 300, y + 50, -1);
        y += 90;
    }
    // Sounds: each one's waveform over its length (one pixel per 1/300 of it).
    for (size_t i = 0; i < g.sounds.size(); ++i) {
        const auto& [name, samples] = g.sounds[i];
        int x = gap + static_cast<int>(i % scols) * (soundW + 22), yy = y + static_cast<int>(i / scols) * (soundH + 34);
        cairo_rectangle(cr, x, yy, soundW, soundH);
        cairo_set_source_rgb(cr, 0.1, 0.1, 0.13);
        cairo_fill(cr);
        cairo_set_source_rgb(cr, 0.45, 0.85, 1.0);
        // Samples per pixel column: 44100 samples give 147. A sound shorter than 300 samples uses
        // one column each and leaves the rest of the box empty.
        size_t per = std::max<size_t>(1, samples.size() / soundW);
        for (int px = 0; px < soundW && static_cast<size_t>(px) * per < samples.size(); ++px) {
            // Starting from 0 makes each bar touch the centre line.
            float lo = 0, hi = 0;
            for (size_t k = px * per; k < std::min(samples.size(), (px + 1) * per); ++k)
                lo = std::min(lo, samples[k]), hi = std::max(hi, samples[k]);
            // With hi 0.5 and lo -0.25 the bar starts 14 below the top of the box and is 21 high.
            // The minimum of 1 keeps silence visible as a line.
            cairo_rectangle(cr, x + px, yy + soundH / 2.0 - hi * soundH / 2, 1,
                            std::max(1.0, (hi - lo) * soundH / 2.0));
        }
        cairo_fill(cr);
        std::string leaf = name.substr(name.rfind('/') + 1);
        char info[64];
        std::snprintf(info, sizeof info, "  %.2f s", samples.size() / 44100.0);
        drawText(sheet, leaf + info, x, yy + soundH + 16, label);
    }
    y += soundRows * (soundH + 34) + 10;
    for (int i = 0; i < n; ++i) {
        const ImageAsset& a = imageAssets()[i];
        int x = gap + (i % pcols) * (cellW + 14);
        int yy = y + (i / pcols) * (cellH + labelH + 14);
        Canvas& img = *g.images[a.path];
        // Pictures shrink to fit but are never enlarged: 944 by 300 is scaled by 0.25 to 236 by
        // 75.
        double sc = std::min({1.0, cellW / double(img.width()), cellH / double(img.height())});
        double dw = img.width() * sc, dh = img.height() * sc;
        checker(x, yy, dw, dh);
        cairo_save(cr);
        cairo_translate(cr, x, yy);
        cairo_scale(cr, sc, sc);
        cairo_set_source_surface(cr, img.surface(), 0, 0);
        // The filter belongs to the current source, so it has to be set after the source is.
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
        cairo_paint(cr);
        cairo_restore(cr);
        // Cel grid.
        if (a.cols > 1 || a.rows > 1) {
            // Drawn after the restore, so the lines stay one pixel thick whatever the picture's
            // scale.
            cairo_set_line_width(cr, 1);
            cairo_set_source_rgba(cr, 0, 1, 1, 0.5);
            for (int c = 1; c < a.cols; ++c) {
                cairo_move_to(cr, x + dw * c / a.cols + 0.5, yy);
                cairo_line_to(cr, x + dw * c / a.cols + 0.5, yy + dh);
            }
            for (int r = 1; r < a.rows; ++r) {
                cairo_move_to(cr, x, yy + dh * r / a.rows + 0.5);
                cairo_line_to(cr, x + dw, yy + dh * r / a.rows + 0.5);
            }
            cairo_stroke(cr);
        }
        std::string name = a.path.substr(a.path.rfind('/') + 1);
        std::string info = std::to_string(a.width) + "x" + std::to_string(a.height);
        if (a.cols > 1 || a.rows > 1) info += "  " + std::to_string(a.cols) + "x" + std::to_string(a.rows);
        TextStyle small = label;
        small.size = fitSize(small, name, cellW);
        // Placed from the cell's height, not the picture's, so that labels line up along a row.
        drawText(sheet, name, x, yy + cellH + 14, small);
        small.size = 12;
        small.fill = rgb(0xa0c8ff);
        drawText(sheet, info, x, yy + cellH + 28, small);
    }
    return sheet.writePng(path);
}

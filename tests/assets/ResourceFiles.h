#pragma once
// Reading the generated resources back for the checks: the manifest, PNGs
// through SDL_image (as the game loads them), WAVs and glyph tables.
#include <SDL.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

struct ManifestLine {
    std::string kind, path;
    std::vector<std::string> fields;  // the columns after the path
};

std::vector<ManifestLine> readManifest(const std::string& resourceDir);

struct Rgba8 {
    uint8_t r, g, b, a;
};

// A decoded picture in RGBA bytes; empty when it does not decode.
struct Picture {
    int width = 0, height = 0;
    std::vector<Rgba8> px;
    bool ok() const { return width > 0 && height > 0; }
    Rgba8 at(int x, int y) const { return px[static_cast<size_t>(y) * width + x]; }
};
Picture loadPicture(const std::string& path);

struct Wav {
    bool ok = false;
    int rate = 0, channels = 0, bits = 0;
    std::vector<int16_t> samples;
};
Wav loadWav(const std::string& path);

struct GlyphLine {
    int x, y, width, height, xoffset, yoffset, xadvance;
};
// The glyph lines of a .fnt descriptor by id, read the way the game reads
// them: lines with the word "char", unquoted key=value pairs.
std::map<int, GlyphLine> readGlyphs(const std::string& path);

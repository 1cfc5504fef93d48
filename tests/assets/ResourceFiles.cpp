#include "ResourceFiles.h"

#include "tests/common/Picture.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

std::vector<ManifestLine> readManifest(const std::string& resourceDir)
{
    std::vector<ManifestLine> lines;
    std::ifstream in(resourceDir + "/MANIFEST.txt");
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::vector<std::string> cols;
        std::stringstream ss(line);
        std::string col;
        while (std::getline(ss, col, '\t')) cols.push_back(col);
        if (cols.size() < 2) continue;
        ManifestLine m{cols[0], cols[1], {}};
        m.fields.assign(cols.begin() + 2, cols.end());
        lines.push_back(m);
    }
    return lines;
}

Picture loadPicture(const std::string& path)
{
    Picture p;
    const testing_pictures::Picture read = testing_pictures::Picture::Load(path);
    if (!read.Ok()) return p;
    p.width = read.width;
    p.height = read.height;
    p.px.resize(static_cast<size_t>(p.width) * p.height);
    std::memcpy(p.px.data(), read.rgba.data(), read.rgba.size());
    return p;
}

namespace {
uint32_t le32(const unsigned char* p)
{
    return p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t(p[3]) << 24);
}
uint16_t le16(const unsigned char* p)
{
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}
}  // namespace

Wav loadWav(const std::string& path)
{
    Wav w;
    std::ifstream in(path, std::ios::binary);
    std::vector<unsigned char> d((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (d.size() < 12 || std::memcmp(d.data(), "RIFF", 4) != 0 || std::memcmp(d.data() + 8, "WAVE", 4) != 0) return w;
    size_t pos = 12;
    bool haveFormat = false;
    while (pos + 8 <= d.size()) {
        uint32_t len = le32(&d[pos + 4]);
        const unsigned char* body = &d[pos + 8];
        if (pos + 8 + len > d.size()) return w;
        if (std::memcmp(&d[pos], "fmt ", 4) == 0 && len >= 16) {
            if (le16(body) != 1) return w;  // PCM only
            w.channels = le16(body + 2);
            w.rate = static_cast<int>(le32(body + 4));
            w.bits = le16(body + 14);
            haveFormat = true;
        } else if (std::memcmp(&d[pos], "data", 4) == 0 && haveFormat && w.bits == 16) {
            w.samples.resize(len / 2);
            for (size_t i = 0; i < w.samples.size(); ++i) w.samples[i] = static_cast<int16_t>(le16(body + 2 * i));
            w.ok = true;
        }
        pos += 8 + len + (len & 1);
    }
    return w;
}

std::map<int, GlyphLine> readGlyphs(const std::string& path)
{
    std::map<int, GlyphLine> glyphs;
    std::ifstream in(path);
    std::string line;
    auto value = [](const std::string& l, const std::string& key, int* out) {
        std::string k = " " + key + "=";
        size_t p = l.find(k);
        if (p == std::string::npos) return false;
        *out = std::atoi(l.c_str() + p + k.size());
        return true;
    };
    while (std::getline(in, line)) {
        if (line.rfind("char ", 0) != 0) continue;
        int id;
        GlyphLine g{};
        if (!value(line, "id", &id) || !value(line, "x", &g.x) || !value(line, "y", &g.y) ||
            !value(line, "width", &g.width) || !value(line, "height", &g.height) ||
            !value(line, "xoffset", &g.xoffset) || !value(line, "yoffset", &g.yoffset) ||
            !value(line, "xadvance", &g.xadvance))
            continue;
        glyphs[id] = g;
    }
    return glyphs;
}

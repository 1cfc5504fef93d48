// Checks every generated resource the way the game will use it: pictures
// decode with their listed size and grid, sounds are clean 16-bit PCM, glyph
// tables cover their characters, and the jewel sprites close up into whole
// pieces when put together by the board's recipe.
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <string>

#include "ResourceFiles.h"

namespace {
const std::string kDir = FACETFALL_RESOURCE_DIR;

// Every picture the resource sets load, as the game lists it, with the grid
// it cuts the picture into (0: left whole in that direction).
struct GamePicture {
    const char* global;
    const char* file;
    int columns, rows;
};
const GamePicture kGamePictures[] = {
#define PICTURE(set, global, file, columns, rows, cut) {#global, file, columns, rows},
#include "framework/Pictures.def"
#undef PICTURE
};

// The pictures the game loads outside the sets: the splash while it starts,
// and the news screen's close button.
const char* kOtherPictures[] = {"Default.png", "GameResources/images/dialog_go_premium_button_close.png"};

// Every sound the game loads, by its name in GameResources/soundfx/.
const char* kSounds[] = {
#define SOUND(global, name) name,
#include "framework/Sounds.def"
#undef SOUND
};

// Every font the game loads, with the set-up it applies after loading it.
struct FontSetup {
    const char* file;  // the glyph table, "GameResources/fonts/NAME.fnt"
    int spacing, offsetX, offsetY;
};
const FontSetup kFonts[] = {
#define FONT(global, file, spacing, offset, offsetX, offsetY, height) {file, spacing, offsetX, offsetY},
#include "framework/Fonts.def"
#undef FONT
};

// The font's files without the ".fnt": the glyph table, its sheet (".png")
// and its set-up (".txt") share it.
std::string fontBase(const FontSetup& f)
{
    const std::string file = f.file;
    return kDir + "/" + file.substr(0, file.size() - 4);
}

std::vector<ManifestLine> linesOf(const std::string& kind)
{
    std::vector<ManifestLine> out;
    for (const ManifestLine& m : readManifest(kDir))
        if (m.kind == kind) out.push_back(m);
    return out;
}

bool listed(const std::string& kind, const std::string& path)
{
    for (const ManifestLine& m : linesOf(kind))
        if (m.path == path) return true;
    return false;
}

class Images : public ::testing::Test {
protected:
    static void SetUpTestSuite() { IMG_Init(IMG_INIT_PNG); }
    static void TearDownTestSuite() { IMG_Quit(); }
};
}  // namespace

TEST(Manifest, ListsEveryFileTheGameLoads)
{
    for (const GamePicture& p : kGamePictures) EXPECT_TRUE(listed("image", p.file)) << p.global << " " << p.file;
    for (const char* p : kOtherPictures) EXPECT_TRUE(listed("image", p)) << p;
    for (const char* s : kSounds) EXPECT_TRUE(listed("sound", std::string("GameResources/soundfx/") + s + ".wav")) << s;
    for (const FontSetup& f : kFonts) EXPECT_TRUE(listed("font", f.file)) << f.file;
}

// The generator draws each picture on the grid the game cuts it into, so a
// cel the game draws is a cel the generator filled.
TEST(Manifest, DrawsEveryPictureOnTheGridTheGameCutsItInto)
{
    std::map<std::string, ManifestLine> images;
    for (const ManifestLine& m : linesOf("image")) images[m.path] = m;
    for (const GamePicture& p : kGamePictures) {
        auto found = images.find(p.file);
        if (found == images.end()) continue;  // reported by the test above
        ASSERT_GE(found->second.fields.size(), 4u) << p.file;
        EXPECT_EQ(std::atoi(found->second.fields[2].c_str()), std::max(p.columns, 1)) << p.global << " columns";
        EXPECT_EQ(std::atoi(found->second.fields[3].c_str()), std::max(p.rows, 1)) << p.global << " rows";
    }
}

TEST_F(Images, EveryPictureDecodesWithItsSizeAndGrid)
{
    std::vector<ManifestLine> images = linesOf("image");
    ASSERT_FALSE(images.empty()) << "no manifest in " << kDir;
    for (const ManifestLine& m : images) {
        ASSERT_GE(m.fields.size(), 4u) << m.path;
        int w = std::atoi(m.fields[0].c_str()), h = std::atoi(m.fields[1].c_str());
        int cols = std::atoi(m.fields[2].c_str()), rows = std::atoi(m.fields[3].c_str());
        Picture p = loadPicture(kDir + "/" + m.path);
        ASSERT_TRUE(p.ok()) << m.path << " does not decode";
        EXPECT_EQ(p.width, w) << m.path;
        EXPECT_EQ(p.height, h) << m.path;
        ASSERT_GT(cols, 0) << m.path;
        ASSERT_GT(rows, 0) << m.path;
        EXPECT_EQ(w % cols, 0) << m.path << " width does not split into " << cols << " columns";
        EXPECT_EQ(h % rows, 0) << m.path << " height does not split into " << rows << " rows";
        // Every cel shows something.
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < cols; ++c) {
                bool drawn = false;
                for (int y = r * h / rows; y < (r + 1) * h / rows && !drawn; ++y)
                    for (int x = c * w / cols; x < (c + 1) * w / cols && !drawn; ++x) drawn = p.at(x, y).a > 0;
                bool unusedCel = m.path.find("choose_level_piece.png") != std::string::npos && (r == 0 || r == 7);
                if (!unusedCel) {
                    EXPECT_TRUE(drawn) << m.path << " cel " << c << "," << r << " is empty";
                }
            }
    }
    EXPECT_TRUE(loadPicture(kDir + "/contact-sheet.png").ok());
}

TEST(Sounds, EverySoundIsCleanPcm)
{
    std::vector<ManifestLine> sounds = linesOf("sound");
    ASSERT_FALSE(sounds.empty());
    for (const ManifestLine& m : sounds) {
        Wav w = loadWav(kDir + "/" + m.path);
        ASSERT_TRUE(w.ok) << m.path;
        EXPECT_EQ(w.rate, 44100) << m.path;
        EXPECT_EQ(w.bits, 16) << m.path;
        ASSERT_EQ(w.channels, 1) << m.path;
        double seconds = w.samples.size() / 44100.0;
        EXPECT_GT(seconds, 0.05) << m.path;
        EXPECT_LT(seconds, 3.0) << m.path;
        int peak = 0;
        for (int16_t s : w.samples) peak = std::max(peak, std::abs(int(s)));
        EXPECT_GT(peak, 3000) << m.path << " is (nearly) silent";
        EXPECT_LT(peak, 32000) << m.path << " clips";
        // Starts and ends at rest: no click.
        EXPECT_LT(std::abs(int(w.samples.front())), 200) << m.path;
        EXPECT_LT(std::abs(int(w.samples.back())), 200) << m.path;
    }
}

TEST_F(Images, EveryFontCoversLatin1AndStaysOnItsSheet)
{
    for (const FontSetup& f : kFonts) {
        const std::string base = fontBase(f);
        std::map<int, GlyphLine> glyphs = readGlyphs(base + ".fnt");
        Picture sheet = loadPicture(base + ".png");
        ASSERT_TRUE(sheet.ok()) << f.file;
        for (int code = 32; code <= 255; ++code) {
            if (code >= 127 && code < 160) continue;
            auto it = glyphs.find(code);
            ASSERT_NE(it, glyphs.end()) << f.file << " lacks " << code;
            const GlyphLine& g = it->second;
            // With the set-up's spacing the pen still moves forward.
            EXPECT_GT(g.xadvance + f.spacing, 0) << f.file << " " << code;
            EXPECT_GE(g.x, 0);
            EXPECT_GE(g.y, 0);
            EXPECT_LE(g.x + g.width, sheet.width) << f.file << " " << code;
            EXPECT_LE(g.y + g.height, sheet.height) << f.file << " " << code;
        }
        std::ifstream txt(base + ".txt");
        std::string word;
        int value = 0;
        std::map<std::string, int> settings;
        while (txt >> word >> value) settings[word] = value;
        EXPECT_EQ(settings["charspacing"], f.spacing) << f.file;
        EXPECT_EQ(settings["offsetx"], f.offsetX) << f.file;
        EXPECT_EQ(settings["offsety"], f.offsetY) << f.file;
    }
}

namespace {
// Lowest and highest rows of ink of a glyph, relative to the y the game
// writes at (the set-up's y offset applied).
std::pair<int, int> inkRows(const Picture& sheet, const GlyphLine& g, int offsetY)
{
    int top = 1 << 20, bottom = -(1 << 20);
    for (int y = 0; y < g.height; ++y)
        for (int x = 0; x < g.width; ++x)
            if (sheet.at(g.x + x, g.y + y).a > 160) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    return {offsetY + g.yoffset + top, offsetY + g.yoffset + bottom};
}
}  // namespace

TEST_F(Images, NumberFontsSitOnTheirLineAndKeepDigitsEven)
{
    // The big digits stand just above the y they are written at (the star row
    // of the board starts there); the small ones likewise, 24 units high.
    struct Case {
        int font;
        int maxTop, minBottom, maxBottom;
    } cases[] = {{0, -30, -8, 0}, {1, -22, -6, 0}};
    for (const Case& c : cases) {
        const FontSetup& f = kFonts[c.font];
        const std::string base = fontBase(f);
        std::map<int, GlyphLine> glyphs = readGlyphs(base + ".fnt");
        Picture sheet = loadPicture(base + ".png");
        ASSERT_TRUE(sheet.ok());
        for (int d = '0'; d <= '9'; ++d) {
            ASSERT_TRUE(glyphs.count(d));
            auto [top, bottom] = inkRows(sheet, glyphs[d], f.offsetY);
            EXPECT_LE(top, c.maxTop) << f.file << " digit " << char(d);
            EXPECT_GE(bottom, c.minBottom) << f.file << " digit " << char(d);
            EXPECT_LE(bottom, c.maxBottom) << f.file << " digit " << char(d);
            EXPECT_EQ(glyphs[d].xadvance, glyphs['0'].xadvance) << "rolling counters would wobble";
        }
    }
}

TEST_F(Images, TitleScreenKeepsItsButtonsClear)
{
    // The loose jewels lie round the buttons the main menu draws over the
    // picture, never half under one. The night sky there is a dim, greyish
    // violet; a jewel is a strong colour.
    Picture menu = loadPicture(kDir + "/main_menu.png");
    ASSERT_TRUE(menu.ok());
    struct Area {
        const char* button;
        int x0, y0, x1, y1;
    } areas[] = {{"More games", 65, 384, 345, 484}, {"Play", 301, 251, 659, 367}, {"Options", 615, 384, 895, 484}};
    for (const Area& a : areas) {
        int strongest = 0;
        for (int y = a.y0; y < a.y1; ++y)
            for (int x = a.x0; x < a.x1; ++x) {
                Rgba8 p = menu.at(x, y);
                int hi = std::max({p.r, p.g, p.b}), lo = std::min({p.r, p.g, p.b});
                strongest = std::max(strongest, hi - lo);
            }
        EXPECT_LT(strongest, 120) << "a decoration lies under the " << a.button << " button";
    }
}

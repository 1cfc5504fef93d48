// assetgen RESOURCE_DIR [--preview DIR] [--icons DIR]
// Draws every picture, bitmap font and sound of the game into RESOURCE_DIR,
// with MANIFEST.txt listing them and contact-sheet.png showing them. With
// --preview, the small pictures are also written to DIR at twice their size;
// with --icons, the desktop's application icon in every size (DIR/NxN/apps/
// facetfall.png); ASSETGEN_TIMING=1 prints the time each picture takes.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "BitmapFonts.h"
#include "Canvas.h"
#include "FontLib.h"
#include "Icons.h"
#include "Manifest.h"
#include "Preview.h"
#include "Sounds.h"

namespace fs = std::filesystem;

namespace {
// Success is read from the error code, because create_directories returns false when the folders
// already exist, which is no failure here.
bool ensureFolder(const std::string& file)
{
    std::error_code ec;
    fs::create_directories(fs::path(file).parent_path(), ec);
    return !ec;
}

// Reads the same asset lists that main draws from, so the paths it writes are relative to dir.
bool writeManifest(const std::string& dir)
{
    FILE* f = std::fopen((dir + "/MANIFEST.txt").c_str(), "w");
    if (!f) return false;
    std::fprintf(f, "# Facetfall resources, written by assetgen.\n");
    std::fprintf(f, "# image <path> <width> <height> <columns> <rows> <what it shows>\n");
    std::fprintf(f, "# font <path of .fnt> <first> <last> <what it is>   (characters first..last, 127-159 excepted)\n");
    std::fprintf(f, "# sound <path of .wav> <sample rate> <what it is>\n");
    // Tabs separate the fields, so a description may contain spaces but must hold neither a tab
    // nor a line break.
    for (const ImageAsset& a : imageAssets())
        std::fprintf(f, "image\t%s\t%d\t%d\t%d\t%d\t%s\n", a.path.c_str(), a.width, a.height, a.cols, a.rows,
                     a.shows.c_str());
    // The range 32 to 255 is fixed text, not taken from the asset, so it must change along with
    // the characters the fonts hold.
    for (size_t i = 0; i < fontAssets().size(); ++i)
        std::fprintf(f, "font\t%s.fnt\t32\t255\t%s\n", fontAssets()[i].name.c_str(), fontAssets()[i].shows.c_str());
    for (const SoundAsset& s : soundAssets())
        std::fprintf(f, "sound\t%s.wav\t%d\t%s\n", s.name.c_str(), kSampleRate, s.shows.c_str());
    // Output is buffered and the last of it goes out only in fclose, so a full disk may first show
    // up here.
    return std::fclose(f) == 0;
}
}  // namespace

int main(int argc, char** argv)
{
    // Options come in pairs after the folder, so a valid argc is even: 2 with the folder alone, 4
    // with one option. An option without its value gives 3 and stops here, before anything is
    // written.
    if (argc < 2 || argc % 2 != 0) {
        std::fprintf(stderr, "usage: assetgen RESOURCE_DIR [--preview DIR] [--icons DIR]\n");
        return 2;
    }
    std::string dir = argv[1], preview, icons;
    for (int i = 2; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        if (option == "--preview")
            preview = argv[i + 1];
        else if (option == "--icons")
            icons = argv[i + 1];
        else {
            std::fprintf(stderr, "assetgen: unknown option %s\n", argv[i]);
            return 2;
        }
    }
    auto started = std::chrono::steady_clock::now();
    if (!fontlib::init()) return 1;

    Generated g;
    // A failed output is counted and the run goes on, so one run reports them all; a count above
    // zero holds back the manifest and makes the exit code 1.
    int failures = 0;
    for (const ImageAsset& a : imageAssets()) {
        auto c = std::make_unique<Canvas>(a.width, a.height);
        auto t0 = std::chrono::steady_clock::now();
        a.draw(*c);
        if (std::getenv("ASSETGEN_TIMING"))
            std::printf("%6.0f ms  %s\n",
                        std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count() * 1000,
                        a.path.c_str());
        std::string path = dir + "/" + a.path;
        if (!ensureFolder(path) || !c->writePng(path)) {
            std::fprintf(stderr, "assetgen: cannot write %s\n", path.c_str());
            ++failures;
        }
        // The canvas is kept for the contact sheet and the preview, even if its file could not be
        // written. The key is the asset's path without dir, the form the preview looks up.
        g.images[a.path] = std::move(c);
    }
    for (size_t i = 0; i < fontAssets().size(); ++i) {
        g.fonts.push_back(buildFont(static_cast<int>(i)));
        if (!ensureFolder(dir + "/" + g.fonts.back()->name) || !writeFont(*g.fonts.back(), dir)) {
            std::fprintf(stderr, "assetgen: cannot write font %s\n", g.fonts.back()->name.c_str());
            ++failures;
        }
    }
    for (const SoundAsset& s : soundAssets()) {
        std::string path = dir + "/" + s.name + ".wav";
        // Only the last part of the name picks the sound: a/b gives b. Without a slash, rfind
        // returns npos, which plus one wraps to 0, so the whole name is used.
        std::vector<float> samples = synthesizeSound(s.name.substr(s.name.rfind('/') + 1));
        if (samples.empty() || !ensureFolder(path) || !writeWav(path, samples)) {
            std::fprintf(stderr, "assetgen: cannot make %s\n", path.c_str());
            ++failures;
        }
        g.sounds.push_back({s.name + ".wav", std::move(samples)});
    }
    if (!writeContactSheet(g, dir + "/contact-sheet.png")) {
        std::fprintf(stderr, "assetgen: cannot write the contact sheet\n");
        ++failures;
    }
    if (!preview.empty()) {
        fs::create_directories(preview);
        {
            const char* small[] = {"map_pieces.png",
                                   "game_tiles.png",
                                   "choose_level_piece.png",
                                   "obstacle.png",
                                   "checkbox.png",
                                   "checkbox_checked.png",
                                   "choose_level_gold_star.png",
                                   "choose_level_computer_solved.png",
                                   "sweeps_button.png",
                                   "sweeps_button_filled.png",
                                   "jewels_corners_1.png",
                                   "fun_stats_gold_star.png",
                                   "choose_level_piece_shadow_normal_hard.png"};
            Canvas sheet(960, 640);
            cairo_t* cr = sheet.cr();
            cairo_set_source_rgb(cr, 0.2, 0.2, 0.25);
            cairo_paint(cr);
            double x = 10, y = 10, rowH = 0;
            for (const char* name : small) {
                // Each name must match a path in imageAssets: operator[] would add a null pointer
                // for an unknown key, and it is dereferenced at once.
                Canvas& img = *g.images["GameResources/images/" + std::string(name)];
                double w = img.width() * 2, h = img.height() * 2;
                // A new row starts below the tallest picture of the row just ended. Pictures 100
                // wide take 200 plus a gap of 10, so they sit at 10, 220, 430 and 640; at 850 the
                // next would end at 1050, past 950, and wraps.
                if (x + w > 950) x = 10, y += rowH + 10, rowH = 0;
                cairo_save(cr);
                cairo_translate(cr, x, y);
                cairo_scale(cr, 2, 2);
                cairo_set_source_surface(cr, img.surface(), 0, 0);
                // The filter belongs to the source pattern, so it must be set after the source.
                // Nearest turns each pixel into a plain 2 by 2 block instead of blurring it.
                cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
                cairo_paint(cr);
                cairo_restore(cr);
                x += w + 10;
                rowH = std::max(rowH, h);
            }
            sheet.writePng(preview + "/small-pictures.png");
        }
    }
    // A failure here also holds back the manifest, although the manifest does not list the icons.
    if (!icons.empty() && !writeIcons(icons)) {
        std::fprintf(stderr, "assetgen: cannot write the icons into %s\n", icons.c_str());
        ++failures;
    }
    // The manifest last: the build treats it as the sign that everything is there.
    if (failures == 0 && !writeManifest(dir)) ++failures;
    fontlib::shutdown();
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::printf("assetgen: %zu pictures, %zu fonts, %zu sounds in %.1f s\n", imageAssets().size(), fontAssets().size(),
                soundAssets().size(), seconds);
    return failures == 0 ? 0 : 1;
}

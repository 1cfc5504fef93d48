// The application's icon: four jewel pieces filling a three by three board
// on the night sky of the game, in a gold-rimmed rounded square. Drawn at
// each size it is shown at, so that small ones stay crisp.
#include "Icons.h"

#include <algorithm>
#include <filesystem>

#include "Families.h"
#include "JewelGeometry.h"
#include "Paint.h"

namespace {

// Jewel colours of the sheets: 0 blue, 1 green, 2 red, 3 yellow.
struct IconPiece {
    CellList cells;
    int colour;
};

}  // namespace

const std::vector<int>& iconSizes()
{
    static const std::vector<int> sizes = {16, 22, 24, 32, 48, 64, 128, 256, 512};
    return sizes;
}

void drawAppIcon(Canvas& c)
{
    const double s = c.width();
    cairo_t* cr = c.cr();
    const double margin = s * 0.04, radius = s * 0.2;
    roundedRect(cr, margin, margin, s - 2 * margin, s - 2 * margin, radius);
    verticalGradient(cr, margin, s - margin, theme::kNightTop, theme::kNightBottom);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, std::max(1.0, s * 0.035));
    setSource(cr, theme::kGoldLight);
    cairo_stroke(cr);

    const std::vector<IconPiece> pieces = {
        {{{0, 0}, {0, 1}, {1, 1}}, 2},
        {{{0, 0}, {1, 0}}, 0},
        {{{0, 0}, {0, 1}}, 3},
        {{{0, 0}, {1, 0}}, 1},
    };
    const int corners[4][2] = {{0, 0}, {1, 0}, {2, 1}, {0, 2}};
    const double board = s * 0.68, cell = board / 3, origin = (s - board) / 2;
    const double scale = cell / jewelgeo::kCell;
    for (size_t i = 0; i < pieces.size(); ++i)
        drawJewelPiece(c, pieces[i].cells, pieces[i].colour, origin + cell * corners[i][0],
                       origin + cell * corners[i][1], scale);
}

bool writeIcons(const std::string& folder)
{
    for (int size : iconSizes()) {
        Canvas c(size, size);
        drawAppIcon(c);
        const std::string dir = folder + "/" + std::to_string(size) + "x" + std::to_string(size) + "/apps";
        std::error_code ec;
        std::filesystem::create_directories(dir, ec);
        if (ec || !c.writePng(dir + "/facetfall.png")) return false;
    }
    return true;
}

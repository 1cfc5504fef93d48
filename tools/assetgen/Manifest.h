#pragma once
// The one table of every file the generator writes: path under the resource
// folder, pixel size, cel grid, what each cel shows, and how it is drawn.
// Sizes live only here, and the grids of the pictures the game does not list;
// the files and grids of the ones it loads come from framework/Pictures.def.
// The drawing code reads them from its canvas.
#include <functional>
#include <string>
#include <vector>

class Canvas;

struct ImageAsset {
    std::string path;
    int width, height;
    int cols, rows;
    std::string shows;  // what the picture, or each cel, shows
    std::function<void(Canvas&)> draw;
};

struct FontAsset {
    std::string name;  // "GameResources/fonts/bank42" (.png, .fnt and .txt beside it)
    std::string shows;
};

struct SoundAsset {
    std::string name;  // "GameResources/soundfx/glint1" (.wav)
    std::string shows;
};

const std::vector<ImageAsset>& imageAssets();
const std::vector<FontAsset>& fontAssets();
const std::vector<SoundAsset>& soundAssets();

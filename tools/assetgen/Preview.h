#pragma once
// The contact sheet: every generated picture labelled with its size and cel
// grid, the fonts' samples and the sounds' waveforms. How the pictures line
// up on the screens is seen in the game's own screenshots (README.md).
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "BitmapFonts.h"
#include "Canvas.h"

struct Generated {
    std::map<std::string, std::unique_ptr<Canvas>> images;           // by path
    std::vector<std::unique_ptr<BitmapFont>> fonts;                  // bank42, bank34, bank_full_34, ff_head
    std::vector<std::pair<std::string, std::vector<float>>> sounds;  // by path
};

bool writeContactSheet(Generated& g, const std::string& path);

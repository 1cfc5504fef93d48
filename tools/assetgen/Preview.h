#pragma once
// The contact sheet and the mock screens: every generated picture labelled,
// and the pictures put together where the screens draw them, to check that
// they line up.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "BitmapFonts.h"
#include "Canvas.h"

struct Generated {
  std::map<std::string, std::unique_ptr<Canvas>> images;  // by path
  std::vector<std::unique_ptr<BitmapFont>> fonts;          // bank42, bank34, bank_full_34, ff_head
  std::vector<std::pair<std::string, std::vector<float>>> sounds;  // by path
};

// Mock screens, 960 x 640 each, named.
std::vector<std::pair<std::string, std::unique_ptr<Canvas>>> buildMockScreens(Generated& g);
bool writeContactSheet(Generated& g, const std::string& path);

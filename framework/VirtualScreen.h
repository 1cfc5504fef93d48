#pragma once

// The virtual screen every board draws on and every touch arrives in:
// 960 x 640 units, origin top left, y downwards, whatever the window.
constexpr int kVirtualWidth = 960;
constexpr int kVirtualHeight = 640;

// The colour around the picture where a window's shape differs from it:
// the night at the foot of the game's backgrounds.
constexpr int kBarRed = 10, kBarGreen = 8, kBarBlue = 32;

#pragma once

// The virtual screen every board draws on and every touch arrives in:
// 960 x 640 units, origin top left, y downwards, whatever the window.
constexpr int kVirtualWidth = 960;
constexpr int kVirtualHeight = 640;

#pragma once

#include <string>

namespace app {

// Whether the player left the game in fullscreen, kept in the data folder
// (a file of its own, "window.txt") for the next start. The folder ends in
// "/". A missing or unreadable file means a window.
bool LoadFullscreenChoice(const std::string& folder);
// Written whole to a temporary file and renamed over the old one; false
// when it could not be.
bool SaveFullscreenChoice(const std::string& folder, bool fullscreen);

}  // namespace app

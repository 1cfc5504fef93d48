#pragma once

#include <string>

namespace app {

struct Options;

// Points the resource search path, the data folder and the cache folder at
// what the options name, or at their defaults: the build's resources, and
// $XDG_DATA_HOME/facetfall/ and $XDG_CACHE_HOME/facetfall/. Data and cache
// folders are created and end in "/". A folder that cannot be made or
// written to is reported once on standard error and the game goes on. A
// data or cache folder too long for its files' paths is refused before
// anything is made: false, with why in error.
bool SetUpFolders(const Options& options, std::string* error);

}  // namespace app

#pragma once

namespace app {

struct Options;

// Points the resource search path, the data folder and the cache folder at
// what the options name, or at their defaults: the build's resources, and
// $XDG_DATA_HOME/facetfall/ and $XDG_CACHE_HOME/facetfall/. Data and cache
// folders are created and end in "/". A folder that cannot be made or
// written to is reported once on standard error and the game goes on.
void SetUpFolders(const Options& options);

}  // namespace app

#pragma once

#include <string>

namespace platform {

// The folder for downloaded files, absolute and ending in "/". Until
// SetCachePath is called it is $XDG_CACHE_HOME/facetfall/ (or
// ~/.cache/facetfall/), created on first use.
const std::string& GetCachePath();
// Points it elsewhere (--cache-dir, tests): made absolute, created, and
// given a final "/".
void SetCachePath(const std::string& folder);
std::string DefaultCachePath();

}  // namespace platform

#pragma once

#include <string>

namespace platform {

// Opens a web address in the system's browser: runs the opener command
// (xdg-open) with the address as its one argument, directly, never through a
// shell. Only web and store addresses (http, https, market) are opened, so
// that a link that came from outside cannot open a local file or program.
// Returns without waiting for the browser; false when the address was
// refused or the opener could not be started.
bool OpenURL(const char* url);

// Whether OpenURL accepts the address.
bool IsOpenableURL(const char* url);

// The opener program: the FACETFALL_URL_OPENER environment variable when it
// is set, else "xdg-open". SetURLOpener replaces it; an empty name goes back
// to the default.
void SetURLOpener(const std::string& program);
std::string URLOpener();

}  // namespace platform

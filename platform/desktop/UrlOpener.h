#pragma once

#include <string>

namespace platform {

// The desktop opens addresses (OpenURL) by running the opener command with
// the address as its one argument, directly, never through a shell: the
// FACETFALL_URL_OPENER environment variable when it is set, else
// "xdg-open". SetURLOpener replaces it; an empty name goes back to the
// default. An opener that cannot be run or ends with a failure reports the
// address as not opened (ReportOpenURLFailed). A headless run starts no
// browser: unless an opener was named, it logs the address (its host and
// path) and calls it opened.
void SetURLOpener(const std::string& program);
std::string URLOpener();

}  // namespace platform

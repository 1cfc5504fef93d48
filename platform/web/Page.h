#pragma once

#include <functional>
#include <string>

namespace platform {

// What the page gives the game's entry point, apart from the run itself.

// The query of the page's address ("?seed=7&fixed-step"), or empty. False
// when it is longer than the game reads.
bool PageQuery(std::string* query);

// Tells the player on the page why the game cannot start.
void ShowPageFailure(const std::string& message);

// Fetches a file of the page's own site (a path relative to the page);
// done hears whether it came and its text, from the browser's event loop.
void FetchSiteFile(const std::string& path, std::function<void(bool ok, const std::string& text)> done);

// What the page's Module.ffState() gives (the run's state dump as JSON).
// Module.ffFrame() gives the frame of the application that runs,
// Module.ffPendingSaves() the saves not yet confirmed by storage.
void SetPageState(std::function<std::string()> state);

}  // namespace platform

#pragma once

#include <string>

namespace platform {

// The page's folders. Everything the game reads and writes lives in the
// page's memory; two things make that last and fill it:
//
// - The data folder is kept in the browser's persistent storage (IndexedDB,
//   one record a file). At the start every kept file is put back before the
//   game runs; every safe save (FileUtils' saved hook) is sent to storage
//   at once, in a transaction committed there and then, so a reload or a
//   closed tab right after it loses nothing.
// - The resources come from the site's res/ folder when the game first asks
//   for one, and stay in memory; the small text files (levels, font tables)
//   come all at once before the game starts. res/index.txt names every file, so a name
//   that is not there costs no request.
//
// OpenWebStorage starts both and calls ready (once, from the browser's
// event loop) when the kept files and the index are in place; without
// IndexedDB (a browser that refuses it) the game runs and keeps nothing.
void OpenWebStorage(const std::string& dataFolder, const std::string& resourceFolder, void (*ready)());

// Saves sent to storage and not yet confirmed by it.
int PendingWebSaves();

}  // namespace platform

#pragma once

#include <string>

// Whether the player's files are being saved. Every safe save of a file in
// the data folder reports how it ended; the listener hears only the changes:
// once when saves start failing (with why), and once when one works again,
// so that the player is told without being told again at every save.
enum class SaveTrouble {
    kNone,         // saving works
    kDiskFull,     // no room left on the disk (or in the player's quota)
    kCannotWrite,  // any other failure to save
};

using SaveStatusListener = void (*)(SaveTrouble trouble);

// A save of the file at path ended; error is errno of the failure.
void NoteSave(const std::string& path, bool saved, int error);
SaveTrouble CurrentSaveTrouble();
void SetSaveStatusListener(SaveStatusListener listener);
// Back to "saving works", without telling the listener.
void ResetSaveStatus();

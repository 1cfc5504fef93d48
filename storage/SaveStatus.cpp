/*
 * Turns the outcome of each save in the data folder into one remembered state, and calls the
 * single registered listener when that state crosses between working and failing.
 */
#include "storage/SaveStatus.h"

#include "framework/Board.h"

#include <cerrno>
#include <cstring>

namespace {

SaveTrouble sTrouble = SaveTrouble::kNone;
SaveStatusListener sListener = nullptr;

bool InDataFolder(const std::string& path)
{
    const char* folder = Board::GetDataFolder();
    const size_t length = std::strlen(folder);
    // An empty prefix would match every path, so an empty folder name counts as no match.
    return length > 0 && path.compare(0, length, folder) == 0;
}

SaveTrouble TroubleOf(int error)
{
    return error == ENOSPC || error == EDQUOT ? SaveTrouble::kDiskFull : SaveTrouble::kCannotWrite;
}

}  // namespace

void NoteSave(const std::string& path, bool saved, int error)
{
    if (!InDataFolder(path)) return;
    const SaveTrouble trouble = saved ? SaveTrouble::kNone : TroubleOf(error);
    // A failure of another kind while saves fail is no news to the player.
    const bool news = (trouble == SaveTrouble::kNone) != (sTrouble == SaveTrouble::kNone);
    // Stored before the listener runs, so a listener that calls CurrentSaveTrouble gets the new
    // state.
    sTrouble = trouble;
    if (news && sListener) sListener(trouble);
}

SaveTrouble CurrentSaveTrouble()
{
    return sTrouble;
}

void SetSaveStatusListener(SaveStatusListener listener)
{
    sListener = listener;
}

void ResetSaveStatus()
{
    sTrouble = SaveTrouble::kNone;
}

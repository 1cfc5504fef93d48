#pragma once

#include <cstdio>
#include <string>
#include <vector>

namespace platform {

// The engine's file utilities: where the player's files go (the writable
// path), where the packaged resources are found (the search path), and
// whole-file reads. Paths are plain strings; folders always end in "/" so a
// file's path is the folder followed directly by its name.
class FileUtils {
public:
    // The data folder, absolute and ending in "/". Until SetWritablePath is
    // called it is $XDG_DATA_HOME/facetfall/ (or ~/.local/share/facetfall/),
    // created on first use.
    static const std::string& GetWritablePath();
    // Points the data folder elsewhere (--data-dir, tests). A relative folder
    // is made absolute against the working directory, a missing one is
    // created, and a final "/" is added when absent.
    static void SetWritablePath(const std::string& folder);
    static std::string DefaultWritablePath();

    // A folder as these utilities keep them: made absolute against the
    // working directory, ending in "/".
    static std::string AbsoluteFolder(const std::string& folder);
    // The game's own folder under the base directory an XDG variable names
    // ($VARIABLE/facetfall/), else under the home folder (~/HOME_FOLDER/facetfall/),
    // else `lastResort` in the working directory.
    static std::string UserFolder(const char* variable, const char* homeFolder, const char* lastResort);

    // The one folder relative names are looked up in (the resources folder).
    // Empty until set, which means the working directory. Ends in "/" once set.
    static const std::string& GetSearchPath();
    static void SetSearchPath(const std::string& folder);

    // An absolute name is returned as it stands; a relative name is looked up
    // along the search path. Empty when the name is empty or no such file is
    // found there.
    static std::string FullPathForFilename(const std::string& name);

    // True when the name (resolved as above) is an existing regular file.
    static bool IsFileExist(const std::string& name);

    // Reads the whole regular file at fullPath into out. False (and out
    // empty) when it is missing, not a regular file or cannot be read.
    static bool GetFileData(const std::string& fullPath, std::vector<unsigned char>& out);

    // Creates the folder and any missing parents; true when it exists after.
    static bool CreateDirectories(const std::string& folder);

    // The last steps of a safe save: FlushToDisk pushes a stream's data
    // through to the disk; ReplaceFile renames from over to (atomic within one
    // folder) and makes the rename itself durable.
    static bool FlushToDisk(std::FILE* stream);
    static bool ReplaceFile(const std::string& from, const std::string& to);

    // For a port whose files are not kept on a disk by themselves (a page's
    // live in memory): the saved hook hears of every file ReplaceFile has put
    // in place, with its path, so that the port can keep it where it lasts.
    using SavedHook = void (*)(const std::string& path);
    static void SetSavedHook(SavedHook hook);
    // The resource source is asked for a file of the search path that is not
    // there (yet), with its full path; true when it has put it there. A port
    // whose resources are all at hand sets none.
    using ResourceSource = bool (*)(const std::string& fullPath);
    static void SetResourceSource(ResourceSource source);
};

}  // namespace platform
